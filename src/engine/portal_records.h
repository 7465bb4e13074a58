#pragma once
// Reading the portal records out of the "portals" value's NBT document.
#include <vector>

#include "engine/prune_run.h"
#include "nbt/nbt.h"

// Every "PortalRecords" compound that has a DimId, TpX or TpZ child, in document order.
std::vector<PortalRecord> collectPortalRecords(const NbtTag& document);

// The last list of kind "List" named "PortalRecords"; all zero when there is none.
PortalListInfo findPortalList(const NbtTag& document);
