#pragma once
// tessellon-db salvage WORLD OUT [--report FILE]: rescues what can be read of a
// damaged world into a new world folder and says what was lost.
#include <string>
#include <vector>

// args are the words after "salvage". Returns the exit status: 0 nothing lost,
// 4 records lost (the copy is made), 1 failure, 2 usage or a refused output.
int salvageCommand(const std::vector<std::string>& args);
