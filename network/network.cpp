#include "network.h"

#include "book_language.h"
#include "source_text.h"

#include <utility>

namespace tarquela::network {

MarkIndex::MarkIndex(const std::vector<BenchMark>& points) : marks_(points.size()) {
    index_.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!index_.emplace(points[i].name, i).second && !duplicate_) {
            duplicate_ = points[i].name;
        }
    }
}

std::optional<std::size_t> MarkIndex::find(std::string_view name) const {
    const auto found = index_.find(name);
    if (found == index_.end()) {
        return std::nullopt;
    }
    return found->second;
}

NetworkIndex::NetworkIndex(const Network& network)
    : NetworkIndex(network, MarkIndex(network.points)) {}

NetworkIndex::NetworkIndex(const Network& network, MarkIndex marks) : marks_(std::move(marks)) {
    const auto place = [&](const std::string& name) {
        const auto found = marks_.find(name);
        return found ? *found : kNone;
    };
    from_.reserve(network.observations.size());
    to_.reserve(network.observations.size());
    for (const Observation& observation : network.observations) {
        from_.push_back(place(observation.from));
        to_.push_back(place(observation.to));
    }
}

std::optional<std::size_t> MarkIndexCache::find(const std::vector<BenchMark>& points,
                                                std::string_view name) const {
    if (index_ && index_->size() == points.size()) {
        if (const auto hit = index_->find(name);
            hit && *hit < points.size() && points[*hit].name == name) {
            return hit;
        }
    }
    index_ = std::make_unique<MarkIndex>(points);
    return index_->find(name);
}

const BenchMark* Network::find(std::string_view name) const {
    const auto index = marks_.find(points, name);
    return index ? &points[*index] : nullptr;
}

BenchMark* Network::find(std::string_view name) {
    return const_cast<BenchMark*>(std::as_const(*this).find(name));
}

std::optional<std::string> settingsDamage(const AdjustmentSettings& settings) {
    const std::pair<const Decimal*, const char*> probabilities[] = {
        {&settings.confidence, TARQUELA_TRANSLATE_NOOP("tarquela", "la confianza")},
        {&settings.snoopingSignificance, "α₀"},
        {&settings.snoopingPower, "β₀"},
    };
    for (const auto& [value, what] : probabilities) {
        if (*value <= Decimal() || *value >= Decimal::of(1)) {
            return said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 no está entre 0 y 1"),
                        {said(what)});
        }
    }
    return std::nullopt;
}

std::string notANumberDamage(const char* what) {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 no es un número"), {said(what)});
}

} // namespace tarquela::network
