#pragma once
// A trim request crosses from the world window to the prune window in a signal;
// queued connections and signal spies carry it as a QVariant, which needs this.
#include <QMetaType>

#include "engine/prune_values.h"

Q_DECLARE_METATYPE(pruneValues)
