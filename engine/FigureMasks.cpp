// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FigureMasks.h"

#include <algorithm>
#include <mutex>

namespace Quorvel {

namespace {

// The masks displays hold. Displays paint on the threads of their windows'
// render loops; the lock is recursive because the last masks a lookup lets
// go of are released under it.
struct TRegistry
{
    std::recursive_mutex Lock;
    std::vector<std::weak_ptr<const TCellMasks>> Held;
};

// Never destroyed: displays may let go of masks while the program exits.
TRegistry &Registry()
{
    static auto *registry = new TRegistry;
    return *registry;
}

// Masks leave the list as their last display lets them go, so that nothing
// of them outlives it.
void Release(const TCellMasks *masks)
{
    TRegistry &registry = Registry();
    {
        const std::scoped_lock locked(registry.Lock);
        std::erase_if(registry.Held, [](const std::weak_ptr<const TCellMasks> &entry) { return entry.expired(); });
    }
    delete masks;
}

} // namespace

std::shared_ptr<const TCellMasks> SharedCellMasks(const TCellKey &key, const std::function<TCellMasks()> &make)
{
    TRegistry &registry = Registry();
    const std::scoped_lock locked(registry.Lock);
    for (const std::weak_ptr<const TCellMasks> &entry : registry.Held) {
        std::shared_ptr<const TCellMasks> masks = entry.lock();
        if (masks && masks->Key == key)
            return masks;
    }
    std::shared_ptr<const TCellMasks> masks(new TCellMasks(make()), Release);
    registry.Held.push_back(masks);
    return masks;
}

} // namespace Quorvel
