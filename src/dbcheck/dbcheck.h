#pragma once
// A whole-database soundness check that trusts nothing the engine says: the
// manifest replays, every live table is there at its recorded size, every block's
// checksum holds, keys run in order inside each table, tables of one level above
// 0 do not overlap, no sequence number lies beyond the manifest's last one, and
// every live log reads to its end.
#include <cstdint>
#include <string>
#include <vector>

namespace tooling {

struct CheckReport {
    uint64_t tables = 0, blocks = 0, entries = 0, logs = 0, logRecords = 0;
    std::vector<std::string> problems;  // empty when the database is sound
};

CheckReport checkDatabase(const std::string& dbdir);

}  // namespace tooling
