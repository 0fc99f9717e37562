#include "network.h"

#include <algorithm>
#include <utility>

namespace tarquela::network {

const BenchMark* Network::find(const std::string& name) const {
    const auto found = std::find_if(points.begin(), points.end(),
                                    [&](const BenchMark& mark) { return mark.name == name; });
    return found == points.end() ? nullptr : &*found;
}

BenchMark* Network::find(const std::string& name) {
    return const_cast<BenchMark*>(std::as_const(*this).find(name));
}

} // namespace tarquela::network
