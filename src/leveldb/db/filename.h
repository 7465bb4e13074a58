#pragma once
// Names of the files in a database folder. Logs, tables, manifests and temporary
// files share one number counter; a file's kind is known from its name alone.
#include <cstdint>
#include <string>

namespace leveldb {

enum class FileType { Log, Table, Manifest, Current, Lock, Temp, InfoLog, Unknown };

std::string LogFileName(const std::string& dbname, uint64_t number);
// The name we write tables under (.ldb); SstTableFileName is the older suffix that
// readers must still accept.
std::string TableFileName(const std::string& dbname, uint64_t number);
std::string SstTableFileName(const std::string& dbname, uint64_t number);
std::string DescriptorFileName(const std::string& dbname, uint64_t number);
std::string CurrentFileName(const std::string& dbname);
std::string LockFileName(const std::string& dbname);
std::string TempFileName(const std::string& dbname, uint64_t number);

// Classifies a bare file name (no folder). Numbers may have any count of digits;
// a number that does not fit 64 bits makes the name Unknown.
bool ParseFileName(const std::string& name, uint64_t* number, FileType* type);

}  // namespace leveldb
