// Makes several files durable together, as a save or a posting does before it may call itself done.
#ifndef PALUNDA_XBASE_FLUSH_FILES_H_
#define PALUNDA_XBASE_FLUSH_FILES_H_

#include <string>
#include <vector>

#include "xbase/env.h"
#include "xbase/status.h"

namespace xbase {

// Starts write-back on every open file `fds[i]` (named `paths[i]` in errors), then flushes each. Where
// `env` allows it (Env::FlushesTogether) the flushes run from a few threads at once: each ends in a
// flush of the disk's cache, and flushes that wait together share them. The first failure, in the
// files' order, is the result.
Status FlushFiles(Env& env, const std::vector<int>& fds, const std::vector<std::string>& paths);

}  // namespace xbase

#endif  // PALUNDA_XBASE_FLUSH_FILES_H_
