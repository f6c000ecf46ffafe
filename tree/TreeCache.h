// The tree cache file of a drive. For now nothing is cached, so there is nothing to drop.
#pragma once

// Deletes the cache file of `drive` (0 is A:) when one is kept.
inline void DropCache(int /*drive*/) {}
