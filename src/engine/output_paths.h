#pragma once
// The files a run writes besides the world (a report, a log, a packed copy) are
// named by the user, so a slip or a hostile command line can name a file of the
// world itself, the input archive or another output of the same run. This one
// class decides, before the run reads or writes anything, which of them may be
// written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/output_folder.h"
#include "platform/platform.h"

// Whether the file at path is what a run of ours was writing when it was killed:
// it begins with signature, or holds only the start of it (or nothing).
bool beginsAsOurs(const std::string& path, const std::string& signature);

class OutputGuard {
public:
    // Everything a run's outputs must never be: the folder named as the world
    // (with every file and folder below it, its database wherever a "db" link
    // leads, and the world around it when a part of a world, such as its db
    // folder, was named) and the input archive. role is what a refusal calls
    // the folder's files ("a file of the backup"). Named relative to a working
    // folder too deep to resolve, they are known by their files' identities.
    void protectWorld(const std::string& named, const std::string& role = "the world");
    void protectFile(const std::string& path);

    // Whether path may be written as an output. It may when it resolves (links
    // followed, "." and ".." gone) to a regular file or a new name in an existing
    // folder that can be written, and is none of the protected files or folders,
    // lies inside none of the protected folders and is not another output of the
    // run. partialSuffix names the temporary file written beside it first ("" for
    // none); a file already standing there must be a plain file that ours (when
    // given) takes for one an interrupted earlier run left. On success *resolved
    // is the absolute path to write and the output is protected from the run's
    // other outputs; else *error says in one sentence what is wrong, naming it
    // as what ("the report").
    bool accept(const std::string& path, const std::string& what, const std::string& partialSuffix,
                const std::function<bool(const std::string&)>& ours, std::string* resolved, std::string* error);

    // The output accept approved as resolved, written only inside the folder it
    // checked: the folder is opened once (a link there is not followed) and must
    // still be the very folder that was checked, else nothing is written.
    // publish writes the whole file (name + partialSuffix, synced, renamed, the
    // folder synced; a leftover temporary is replaced only when it begins as
    // signature); openAppend opens a log (a new one's folder entry synced);
    // openFolder hands over the folder and the file's name in it.
    bool publish(const std::string& resolved, const std::string& contents, const std::string& partialSuffix,
                 const std::string& signature, std::string* error) const;
    std::unique_ptr<platform::WritableFile> openAppend(const std::string& resolved, platform::FileIdentity* id,
                                                       std::string* error) const;
    std::unique_ptr<platform::OutputFolder> openFolder(const std::string& resolved, std::string* name,
                                                       std::string* error) const;

    // Whether the file or folder with this identity is a file or folder of the
    // world or the input (outputs accepted so far are not counted).
    bool isProtected(const platform::FileIdentity& id) const;

    // Whose that file or folder is: the role it was protected under ("the
    // world", "the backup"), "the input" for the input archive, else empty.
    std::string whose(const platform::FileIdentity& id) const;

    // After accept refused a path for being another output of the run: that
    // output as accept gave it (its *resolved), so the caller can refuse it too,
    // since a refused name is never written under any role. Else empty.
    const std::string& clashedWith() const { return clashedWith_; }

private:
    struct Approved {
        std::string folder;  // as opened when checked
        std::string name;
        platform::FileIdentity folderId;
        bool followLink;  // a folder named relative to a working folder too deep to resolve
    };
    void protectTree(const std::filesystem::path& root, const std::string& role);
    void addIdentity(const platform::FileIdentity& id, const std::string& role);
    // The role of the protected folder resolved lies in, else nullptr.
    const std::string* insideProtectedFolder(const std::filesystem::path& resolved) const;
    // Whose the output's folder is (a protected folder by name, the folder or one
    // above it by identity); empty when nobody's. False when the folders above a
    // deep one cannot be read, which alone would leave its owner unknown.
    bool folderOwner(const std::filesystem::path& resolved, bool deep, const platform::OutputFolder& folder,
                     std::string* owner, std::string* error) const;
    // Why the output would be another output of this run (setting clashedWith_),
    // else empty.
    std::string clashWithOutputs(const std::filesystem::path& resolved, bool deep,
                                 const platform::OutputFolder& folder, const std::string& name,
                                 const platform::PathInfo& info);

    std::vector<platform::FileIdentity> ids_;        // the world's files and folders, the input
    std::vector<std::string> idRoles_;               // whose each of ids_ is
    std::vector<platform::FileIdentity> inputIds_;   // the input archive
    std::vector<platform::FileIdentity> outputIds_;  // outputs accepted so far that exist
    std::vector<std::string> outputIdPaths_;         // and where each was accepted
    std::vector<std::filesystem::path> folders_;  // resolved, absolute
    std::vector<std::string> folderRoles_;        // whose each of folders_ is
    std::vector<std::filesystem::path> outputs_;  // accepted outputs, resolved
    std::vector<platform::FileIdentity> rootIds_;  // the protected folders themselves
    std::vector<std::string> rootRoles_;           // whose each of rootIds_ is
    std::map<std::string, Approved> approved_;     // by the path accept gave
    std::string clashedWith_;
    bool walkCut_ = false;  // a protected tree was too large to walk whole
};
