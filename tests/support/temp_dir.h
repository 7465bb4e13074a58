#pragma once
// A fresh folder under the system temp folder for one test, removed with
// everything in it when the object goes.
#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
public:
    // The prefix only helps to tell whose folder a leftover is.
    explicit TempDir(const std::string& prefix = "tessellon");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // A name inside the folder, as a string (nothing is created).
    std::string sub(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
