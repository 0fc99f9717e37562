#pragma once

// A store a test keeps and looks into, lent to a run document, which owns its stores:
//   book.open(run, lent(store));   then   store.committed …
// The test's store must outlive the document's use of it.

#include "run_store.h"

#include <memory>

namespace tarquela {

class LentStore final : public RunStore {
public:
    explicit LentStore(RunStore& store) : store_(store) {}
    using RunStore::commit;
    std::optional<StoreFailure> commit(const Run& before,
                                       const std::vector<RunStep>& steps) override {
        return store_.commit(before, steps);
    }

private:
    RunStore& store_;
};

inline std::unique_ptr<RunStore> lent(RunStore& store) {
    return std::make_unique<LentStore>(store);
}

} // namespace tarquela
