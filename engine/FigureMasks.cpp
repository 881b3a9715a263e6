// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FigureMasks.h"

#include <algorithm>
#include <mutex>

namespace Quorvel {

std::shared_ptr<const TCellMasks> SharedCellMasks(const TCellKey &key, const std::function<TCellMasks()> &make)
{
    // Displays paint on the threads of their windows' render loops.
    static std::mutex lock;
    static std::vector<std::weak_ptr<const TCellMasks>> held;
    const std::scoped_lock locked(lock);
    std::erase_if(held, [](const std::weak_ptr<const TCellMasks> &masks) { return masks.expired(); });
    for (const std::weak_ptr<const TCellMasks> &weak : held) {
        std::shared_ptr<const TCellMasks> masks = weak.lock();
        if (masks && masks->Key == key)
            return masks;
    }
    auto masks = std::make_shared<const TCellMasks>(make());
    held.push_back(masks);
    return masks;
}

} // namespace Quorvel
