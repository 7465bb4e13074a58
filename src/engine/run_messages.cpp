/*
 * Turns storage engine statuses into sentences for the user. damageMessage wraps the text
 * damageDetail has cleaned of engine prefixes and of the path leading to the database folder.
 */
#include "engine/run_messages.h"

const char* const kWorldInUseMessage = "The world is open in the game or a server. Close it and try again.";

const char* const kReadOnlyTrimMessage =
    "The world is read-only (read-only media or no permission to write it), so it cannot be trimmed.";

bool isDamage(const leveldb::Status& s) { return s.IsCorruption(); }

std::string damageDetail(const leveldb::Status& s, const std::string& dbDir) {
    // The engine names files by their full path; the user knows the world, so the
    // file is named from the world folder down: "db/000005.ldb".
    std::string detail = s.ToString();
    const std::string prefix = "Corruption: ";
    if (detail.compare(0, prefix.size(), prefix) == 0) detail.erase(0, prefix.size());
    // With dbDir "/w/db", "/w/db/000005.ldb: bad" becomes "db/000005.ldb: bad", while "/w/db2/x"
    // stays whole because a "2" follows the match. An empty dbDir would match without the search
    // ever moving on, so it skips the loop.
    for (size_t at = 0; !dbDir.empty() && (at = detail.find(dbDir, at)) != std::string::npos;) {
        const size_t end = at + dbDir.size();
        if (end == detail.size() || detail[end] == '/' || detail[end] == ':') {
            detail.replace(at, dbDir.size(), "db");
            at += 2;
        } else {
            at = end;
        }
    }
    // Only the inner prefix goes: "a: Corruption: b" becomes "a: b".
    for (size_t at; (at = detail.find(": Corruption: ")) != std::string::npos;) detail.erase(at + 2, prefix.size());
    return detail;
}

std::string damageMessage(const leveldb::Status& s, const std::string& dbDir, bool nothingChanged) {
    std::string text = "The world's database is damaged (" + damageDetail(s, dbDir) + "). ";
    if (nothingChanged)
        text += "Nothing was changed. Tessellon does not change a damaged database; restore a backup.";
    else
        text += "Tessellon stopped at the damage; the steps logged above as done were written. Restore a backup.";
    return text;
}
