/*
 * Copies what can be read of a damaged world into a new folder and accounts for the rest.
 * salvageWorld builds one SalvageRun, whose steps run in a fixed order: check the world and the
 * output name, lock, make a hidden partial folder, read the database into it, then add the other
 * files and rename it into place. The steps share one SalvageOutcome, and the first to return
 * false has already recorded why. The losses are put into words only after the copy is in place.
 * salvageReportJson then turns the finished outcome into a document without touching the disk.
 */
#include "engine/salvage.h"

#include <filesystem>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/areas_file.h"
#include "engine/backup.h"
#include "engine/output_paths.h"
#include "engine/progress.h"
#include "engine/prune_values.h"
#include "engine/run_messages.h"
#include "engine/scratch_files.h"
#include "engine/trim_summary.h"
#include "engine/world_keys.h"
#include "engine/world_options.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Keys are binary, so they are shown as two lowercase digits a byte: "A" (0x41) gives "41". The
// loop variable must stay unsigned, since a negative char would index before the digits.
std::string hexOf(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string chunkText(const SalvageChunk& c) {
    return std::string(dimensionName(c.dim)) + " (" + std::to_string(c.x) + ", " + std::to_string(c.z) + ")";
}

std::string lossText(const SalvageLossLine& l) {
    const leveldb::SalvageLoss& s = l.loss;
    std::string text = s.records ? "Lost: " : "Damaged, nothing lost: ";
    text += s.file;
    // The last byte is inclusive: offset 4096 with length 100 reads "bytes 4096 to 4195". With
    // length 0 there is no last byte, and the subtraction could wrap below zero, so the range is
    // left out.
    if (s.length > 0)
        text += ", bytes " + std::to_string(s.offset) + " to " + std::to_string(s.offset + s.length - 1) + " (" +
                groupedNumber(s.length) + " bytes)";
    text += ": " + s.what;
    // One empty key stands for an open end and is printed as "(start)" or "(end)". With both empty
    // there are no bounds to tell, and the clause is dropped.
    if (s.records && (!s.from_key.empty() || !s.to_key.empty()))
        text += "; the records lost sort between key " + (s.from_key.empty() ? std::string("(start)") : hexOf(s.from_key)) +
                " and key " + (s.to_key.empty() ? std::string("(end)") : hexOf(s.to_key));
    if (!l.chunks.empty()) {
        text += "; chunks that may miss records: ";
        for (size_t i = 0; i < l.chunks.size(); ++i) text += (i ? ", " : "") + chunkText(l.chunks[i]);
    }
    return text + ".";
}

fs::path u8(const std::string& s) { return fs::u8path(s); }

// Every folder below root and root itself, deepest first, synced so that the
// names of the files in them are on disk before the folder is published.
bool syncTree(const fs::path& root, std::string* error) {
    std::vector<fs::path> folders;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec)) folders.push_back(it->path());
    // An error ends the walk early with an incomplete list. Syncing just those folders would pass
    // for success, so the whole step fails instead.
    if (ec) {
        *error = root.u8string() + ": " + ec.message();
        return false;
    }
    // The walk lists a folder before the folders inside it, so going through the list backwards
    // reaches children before their parents. The root is not in the list and comes last.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (!platform::syncDirectory(it->u8string(), error)) return false;
    return platform::syncDirectory(root.u8string(), error);
}

// The world's files beside its database (level.dat, levelname.txt, the icon,
// packs), each synced. Links are left out: the copy holds nothing from outside.
void copyWorldFiles(const fs::path& world, const fs::path& to, SalvageOutcome* out) {
    // Trouble with a single entry does not stop the copy; its name goes into filesNotCopied and
    // the loop moves on.
    std::error_code ec;
    for (fs::directory_iterator it(world, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().u8string();
        // The partial folder already holds the rebuilt database under this name, and the damaged
        // one must not be mixed into it.
        if (name == "db") continue;
        std::error_code kind;
        const fs::file_status st = it->symlink_status(kind);
        std::string error;
        // Stays false for links and special files, which match neither branch below, so they are
        // reported as not copied rather than dropped in silence.
        bool ok = false;
        if (st.type() == fs::file_type::directory) {
            ok = copyWorldFolder(it->path().u8string(), (to / name).u8string(), &error);
        } else if (st.type() == fs::file_type::regular) {
            std::error_code cec;
            ok = fs::copy_file(it->path(), to / name, cec) && platform::syncFile((to / name).u8string(), &error);
        }
        if (!ok) out->filesNotCopied.push_back(name);
    }
    // When the listing itself breaks off, the names still to come are unknown, so one entry in
    // brackets stands for them.
    if (ec) out->filesNotCopied.push_back("(the rest of the world folder: " + ec.message() + ")");
}

}  // namespace

// Failed and Cancelled share the default, 1. Lost gives 4 although a copy was made, so a script
// must not read a nonzero status as "no copy".
int SalvageOutcome::exitCode() const {
    switch (status) {
        case SalvageStatus::Whole: return 0;
        case SalvageStatus::Lost: return 4;
        case SalvageStatus::Refused: return 2;
        default: return 1;
    }
}

// On false the chunk is left as it was, so the caller must test the result before using it.
bool chunkOfKey(const std::string& key, SalvageChunk* chunk) {
    const KeyInfo k = classifyKey(key);
    if (k.kind != KeyKind::Chunk && k.kind != KeyKind::Digest) return false;
    chunk->dim = k.dim;
    chunk->x = k.x;
    chunk->z = k.z;
    return true;
}

namespace {

SalvageLossLine lossLine(const leveldb::SalvageLoss& l) {
    SalvageLossLine line;
    line.loss = l;
    line.loss.file = "db/" + l.file;
    // The set orders the chunks and merges equal ones: when the keys on both sides of the loss lie
    // in the same chunk, it is listed once. At most two come out, and chunks lying wholly between
    // the two keys are not named.
    std::set<SalvageChunk> chunks;
    SalvageChunk c;
    if (l.records) {
        if (chunkOfKey(l.from_key, &c)) chunks.insert(c);
        if (chunkOfKey(l.to_key, &c)) chunks.insert(c);
    }
    line.chunks.assign(chunks.begin(), chunks.end());
    return line;
}

// One rescue, step by step. A step that ends the run says why (refused: the
// request was not one to carry out; failed: it could not be done) and returns
// false; a step that fails with the partial copy still unpublished removes it.
class SalvageRun {
public:
    SalvageRun(const SalvageRequest& req, Reporter& r) : req_(req), r_(r) {}

    SalvageOutcome run() {
        try {
            // The order matters: nothing is created on disk until both paths are checked and the
            // lock has been tried, so a refusal up to there leaves no trace. The status starts as
            // Failed and becomes Whole or Lost only in sayWhatWasRead.
            if (checkWorld() && checkOutput() && lockWorld() && makePartial() && readDatabase() && publish())
                sayWhatWasRead();
        } catch (const std::exception& e) {
            fail(std::string("The rescue failed: ") + e.what() + ".");
        }
        return out_;
    }

private:
    void say(const std::string& line) {
        out_.lines.push_back(line);
        r_.log(line);
    }
    // Returns false in every case, so a step can write "return refuse(...)" and stop the chain in
    // run().
    bool end(SalvageStatus status, const std::string& why) {
        out_.status = status;
        out_.error = why;
        say(why);
        return false;
    }
    bool refuse(const std::string& why) { return end(SalvageStatus::Refused, why); }
    bool fail(const std::string& why) { return end(SalvageStatus::Failed, why); }
    // An error while removing is ignored, so that the reason for ending the run is the one
    // reported.
    void dropPartial() {
        std::error_code rec;
        fs::remove_all(partial_, rec);
    }

    bool checkWorld() {
        // Trailing slashes are cut so that dbDir_ gets exactly one: "/saves/w//" gives
        // "/saves/w/db". A lone "/" is kept, as cutting it would leave an empty path.
        std::string world = req_.world;
        while (world.size() > 1 && world.back() == '/') world.pop_back();
        out_.world = world;
        dbDir_ = world + "/db";
        if (!platform::isDirectory(world)) return refuse(world + " is not a folder.");
        if (platform::isDirectory(dbDir_) && platform::fileExists(dbDir_ + "/CURRENT")) return true;
        // A damaged world may have lost CURRENT; a folder with no database
        // files at all is not a world.
        std::vector<std::string> names;
        std::string e;
        // If db/ cannot be listed this stays false, and the folder is refused as not a world.
        bool any = false;
        if (platform::listDirectory(dbDir_, &names, &e))
            for (const auto& n : names)
                any = any || n.find(".ldb") != std::string::npos || n.find(".log") != std::string::npos ||
                      n.find(".sst") != std::string::npos;
        return any || refuse(world + " is not a world: it has no db folder with a database in it.");
    }

    bool checkOutput() {
        platform::PathInfo info;
        if (!platform::pathInfo(req_.out, &info, &error_))
            return refuse("The copy cannot be written at " + req_.out + ": " + error_);
        if (info.kind != platform::PathKind::Missing)
            return refuse(req_.out + " already exists; the rescue writes a new folder and never over anything.");
        OutputGuard guard;
        guard.protectWorld(out_.world);
        std::string resolved;
        if (!guard.accept(req_.out, "the rescued copy", "", nullptr, &resolved, &error_)) return refuse(error_);
        // Later steps use this resolved path, not the one in the request. It is set only once the
        // guard accepts it, so a refused output name leaves it empty in the report.
        out_.out = resolved;
        return true;
    }

    // The game writing while the files are read would give a copy of no
    // moment at all. The lock is taken only where its file exists: making
    // one would be a write to the damaged world. A lock that cannot be
    // taken for another reason (a read-only disk) does not stop a rescue.
    bool lockWorld() {
        if (platform::fileExists(dbDir_ + "/LOCK") &&
            platform::lockFile(dbDir_ + "/LOCK", &lock_, &error_) == platform::LockResult::InUse)
            return fail(std::string(kWorldInUseMessage) + " No copy was made.");
        return true;
    }

    bool makePartial() {
        const fs::path target = u8(out_.out);
        parent_ = target.parent_path();
        // For an output "/saves/w2" the partial folder is "/saves/.w2.partial-" plus the owner's
        // parts. Being a sibling of the target lets publish() finish with a rename.
        const std::string prefix = "." + target.filename().u8string() + ".partial-";
        removeAbandoned(parent_, prefix);
        partial_ = parent_ / ownedName(prefix);
        std::error_code ec;
        if (fs::create_directory(partial_, ec) && fs::create_directory(partial_ / "db", ec)) return true;
        // create_directory returns false without an error when the name is already there, which is
        // why an empty ec gets its own wording.
        return fail("The copy cannot be written in " + parent_.u8string() + ": " +
                    (ec ? ec.message() : std::string("a folder of that name is in the way")));
    }

    bool readDatabase() {
        say("Rescuing " + out_.world + " into " + out_.out + ".");
        r_.label("Reading every record that can be read");
        // A named local, since options below may refer into it and must stay valid through the
        // whole salvage call.
        WorldOptions wo(false);
        leveldb::SalvageControl control;
        control.cancel = req_.cancel;
        control.progress = [&](uint64_t done, uint64_t total) {
            // A total of 0 would divide by zero, so it counts as finished; 30 of 120 gives 25.
            r_.progress(total == 0 ? 100 : static_cast<int>(done * 100 / total));
        };
        const leveldb::Options& options = req_.options ? *req_.options : wo.options;
        const leveldb::Status s =
            leveldb::SalvageDatabase(dbDir_, (partial_ / "db").u8string(), options, control, &out_.db);
        // Tested before the status, so a cancelled run is reported as cancelled whatever status
        // came back with it. It leaves error empty, because cancelling is not a failure.
        if (out_.db.cancelled) {
            dropPartial();
            out_.status = SalvageStatus::Cancelled;
            say("Cancelled. No copy was made; the world was not changed.");
            return false;
        }
        // Unlike every other run, the rescue never asks isDamage: damage is what
        // it reads past and lists as losses, so a status that is not ok is the
        // rescue itself failing (the copy cannot be written, db/ cannot be
        // listed), never the world's damage.
        if (!s.ok()) {
            dropPartial();
            return fail("The rescue failed: " + s.ToString() + ". No copy was made; the world was not changed.");
        }
        return true;
    }

    // The world's other files beside the database, everything synced, then
    // one rename into the name asked for and its folder synced.
    bool publish() {
        r_.label("Copying the world's other files");
        // Files that could not be copied do not hold back the rescued database; they are only
        // named in the account.
        copyWorldFiles(u8(out_.world), partial_, &out_);
        if (!syncTree(partial_, &error_)) {
            dropPartial();
            return fail("The copy could not be made durable: " + error_ + ". No copy was made.");
        }
        bool taken = false;
        // checkOutput saw the name free, but the read may take long and something can appear there
        // meanwhile. The rename refuses to replace it, and taken separates that case (Refused,
        // exit 2) from other failures (exit 1).
        if (!platform::renameNoReplace(partial_.u8string(), out_.out, &taken, &error_)) {
            dropPartial();
            return taken ? refuse(out_.out + " appeared while the rescue ran; nothing was written over it.")
                         : fail("The copy could not be put in place: " + error_ + ".");
        }
        // From here the copy stands under its final name and partial_ no longer exists, so a
        // failure reports where the copy is and removes nothing.
        if (!platform::syncDirectory(parent_.u8string(), &error_))
            return fail("The copy is at " + out_.out + " but its folder could not be synced: " + error_ + ".");
        return true;
    }

    void sayWhatWasRead() {
        // Must come before the lines below and before the report, which both read out_.losses
        // rather than the engine's own list.
        for (const leveldb::SalvageLoss& l : out_.db.losses) out_.losses.push_back(lossLine(l));
        const leveldb::SalvageResult& db = out_.db;
        say("Read " + groupedNumber(db.tables_read) + " tables and " + groupedNumber(db.logs_read) + " logs: " +
            groupedNumber(db.records_read) + " records; the copy holds " + groupedNumber(db.records_kept) +
            " keys in " + groupedNumber(db.tables_written) + " tables (" + formatSize(db.bytes_written) + ").");
        if (db.batch_records_saved > 0)
            say(groupedNumber(db.batch_records_saved) +
                " of them came from the readable start of write batches whose later part is damaged.");
        if (!db.manifest_used)
            say("The list of the database's files could not be used, so every table and log in db/ was read; a record "
                "deleted long ago may have come back from a file the game had finished with.");
        if (db.tables_left_out > 0)
            say(groupedNumber(db.tables_left_out) +
                " tables that the database no longer lists were left out (left over from earlier work).");
        for (const auto& l : out_.losses) say(lossText(l));
        for (const auto& n : out_.filesNotCopied) say("Not copied: " + n + " (not a plain file or folder, or unreadable).");
        // Only the database decides this: files named in filesNotCopied leave the status at Whole.
        out_.status = db.lost() ? SalvageStatus::Lost : SalvageStatus::Whole;
        if (out_.status == SalvageStatus::Lost)
            say("Records were lost (listed above); the copy holds every record that could be read. The damaged "
                "world was not changed.");
        else
            say("Nothing was lost: the copy holds every record. The damaged world was not changed.");
        r_.progress(100);
    }

    // Held by reference, so the request and the reporter must outlive the run.
    const SalvageRequest& req_;
    Reporter& r_;
    SalvageOutcome out_;
    std::string dbDir_, error_;
    fs::path parent_, partial_;
    // A member rather than a local of lockWorld, so the lock is kept while the database and the
    // other files are read.
    std::unique_ptr<platform::FileLock> lock_;
};

}  // namespace

SalvageOutcome salvageWorld(const SalvageRequest& req, Reporter& r) { return SalvageRun(req, r).run(); }

std::string salvageReportJson(const SalvageOutcome& o) {
    // The ordered kind keeps the fields in the order they are added here.
    nlohmann::ordered_json doc;
    doc["format"] = "tessellon-salvage-report";
    doc["world"] = o.world;
    doc["out"] = o.out;
    doc["exitStatus"] = o.exitCode();
    // Stands for Failed, which has no case of its own below.
    const char* status = "failed";
    switch (o.status) {
        case SalvageStatus::Whole: status = "whole"; break;
        case SalvageStatus::Lost: status = "records lost"; break;
        case SalvageStatus::Refused: status = "refused"; break;
        case SalvageStatus::Cancelled: status = "cancelled"; break;
        default: break;
    }
    doc["status"] = status;
    if (!o.error.empty()) doc["error"] = o.error;
    nlohmann::ordered_json counts;
    counts["tablesRead"] = o.db.tables_read;
    counts["logsRead"] = o.db.logs_read;
    counts["recordsRead"] = o.db.records_read;
    counts["keysKept"] = o.db.records_kept;
    counts["tablesWritten"] = o.db.tables_written;
    doc["counts"] = counts;
    doc["manifestUsed"] = o.db.manifest_used;
    // Made an array explicitly, because a default value is null and a run without losses should
    // give an empty list. The chunks below need the same.
    nlohmann::ordered_json losses = nlohmann::ordered_json::array();
    for (const auto& l : o.losses) {
        nlohmann::ordered_json j;
        j["file"] = l.loss.file;
        j["offset"] = l.loss.offset;
        j["length"] = l.loss.length;
        j["what"] = l.loss.what;
        j["recordsLost"] = l.loss.records;
        // JSON strings must be valid UTF-8, which raw key bytes need not be, so keys go out in
        // hex; an empty key gives an empty string.
        j["fromKey"] = hexOf(l.loss.from_key);
        j["toKey"] = hexOf(l.loss.to_key);
        nlohmann::ordered_json chunks = nlohmann::ordered_json::array();
        for (const auto& c : l.chunks) {
            nlohmann::ordered_json cj;
            cj["dimension"] = dimensionName(c.dim);
            cj["x"] = c.x;
            cj["z"] = c.z;
            chunks.push_back(cj);
        }
        j["chunks"] = chunks;
        losses.push_back(j);
    }
    doc["losses"] = losses;
    doc["notCopied"] = o.filesNotCopied;
    doc["lines"] = o.lines;
    return jsonText(doc);
}
