#pragma once

// A levelling network: the bench marks of a job and the height differences levelled
// between them, run by run, with what the office needs to adjust them by least
// squares. No Qt.
//
// How data flows: a Network holds the register of bench marks (each a node of the
// network, with its height when it is known and whether it is held fixed) and the
// observations, each the height difference between two nodes as levelled (exact
// decimals, as booked), with the section's length K and its number of set-ups. A run
// contributes its sections between consecutive nodes (run_sections.h); a GNU Gama file
// brings its points and <dh> elements (gama_xml.h); a network file keeps the register,
// the runs and the settings (network_file.h). Nothing here is computed: the checks
// before adjusting (forward/back pairs and loops, network_checks.h; the datum,
// datum.h) and the adjustment itself (adjustment.h) are derived from a Network, and a
// report (network_report.h) writes what they give.

#include "decimal.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarquela::network {

// A bench mark of the register.
struct BenchMark {
    std::string name;
    // Metres; nothing while it is unknown (a new mark, to be adjusted).
    std::optional<Decimal> height;
    // Held in the adjustment (its height is the datum), or free (adjusted).
    bool fixed = false;
    // Of its height, in millimetres, when the agency that published it says.
    std::optional<Decimal> sigmaMm;
    std::string datum;       // "NMM Alicante", "NAVD 88"…
    std::string epoch;       // when the height was determined: "2024", "2026-12-14"
    std::string source;      // who published it, or the adjustment that gave it
    std::string description; // where it is and what it looks like

    friend bool operator==(const BenchMark&, const BenchMark&) = default;
};

// Where an observation came from in the field: the line (a run of the network) and the
// run's entry at which its section starts, so that a residual leads to the readings.
struct FieldSource {
    std::size_t line = 0;
    std::size_t firstEntry = 0;
    friend bool operator==(const FieldSource&, const FieldSource&) = default;
};

// A levelled height difference: height(to) − height(from), in metres.
struct Observation {
    std::string from;
    std::string to;
    Decimal difference;
    // The section's length in km (the sum of its sight distances, or as typed).
    std::optional<Decimal> lengthKm;
    // Its number of set-ups.
    std::optional<int> setUps;
    // Its standard deviation in mm, when it is given (from another adjuster's file).
    std::optional<Decimal> sigmaMm;
    std::optional<FieldSource> field;

    friend bool operator==(const Observation&, const Observation&) = default;
};

// What the weight of an observation is taken from.
enum class WeightBasis {
    Length, // σ = σ₀ √K: the a-priori σ is per km of levelling
    SetUps, // σ = σ₀ √n: per set-up
    Given,  // the observation's own σ; without one, σ₀ √K as for Length
};

struct AdjustmentSettings {
    WeightBasis weights = WeightBasis::Length;
    // σ₀ in mm: per km (Length), per set-up (SetUps), or the reference σ of unit weight
    // for given standard deviations.
    Decimal aprioriSigmaMm = Decimal::of(1);
    // Fixed points that have a σ are weighted by it instead of held exactly.
    bool weightFixedPoints = false;
    // The σ of results from the a-posteriori s₀ (the usual office practice), or from
    // the a-priori σ₀ (when the instrument's σ is trusted more than the redundancy).
    bool aposterioriSigma = true;
    // Confidence of the global test when it is given, as a fraction (0.95).
    Decimal confidence = Decimal::of(95, 2);
    // Data snooping as Baarda (1968) set it out: each observation's w-test at the
    // significance α₀, and the power β₀ with which it finds a bias of the minimal
    // detectable size. 0.1 % and 80 % are the values of his B-method, which geodetic
    // offices use (and GNU Gama's manual names): λ₀ = 17.07, critical value 3.29.
    Decimal snoopingSignificance = Decimal::of(1, 3);
    Decimal snoopingPower = Decimal::of(80, 2);
    // The global test's significance derived from α₀ and β₀ (the B-method: the test that
    // finds the same bias with the same power) instead of `confidence`.
    bool globalTestByBMethod = false;
    // A connected part of the network without a fixed point is adjusted holding one of
    // its points (minimal constraints) instead of being refused.
    bool holdOnePointWhenFree = false;
    // The levelling standard the checks are judged by (a preset's name, standards.h),
    // whose forward/back and loop limits then hold; empty for the constants below.
    std::string standard;
    // Allowances of the checks, C mm × √K (K in km): forward/back and loop.
    Decimal forwardBackMmPerSqrtKm = Decimal::of(4);
    Decimal loopMmPerSqrtKm = Decimal::of(4);

    friend bool operator==(const AdjustmentSettings&, const AdjustmentSettings&) = default;
};

// What is wrong with settings read from a store (a network file, the office's server),
// in the program's language, or nothing: the confidence, α₀ and β₀ are probabilities
// strictly between 0 and 1, since any other value gives the tests no critical value.
std::optional<std::string> settingsDamage(const AdjustmentSettings& settings);

// The words of a stored value, named by `what` (a source text), that is no number.
std::string notANumberDamage(const char* what);

struct Network;

// The register's marks by name, hashed, so that a network of a million marks is read,
// checked and adjusted without scanning the register once per observation. It stands
// for the register as it was when made.
class MarkIndex {
public:
    MarkIndex() = default;
    explicit MarkIndex(const std::vector<BenchMark>& points);

    // The register index of the mark of that name (the first, when two share it).
    std::optional<std::size_t> find(std::string_view name) const;
    // A name two marks share, or nothing.
    const std::optional<std::string>& duplicate() const { return duplicate_; }
    std::size_t size() const { return marks_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
    std::optional<std::string> duplicate_;
    std::size_t marks_ = 0;
};

// Each observation's ends resolved to the register once, beside the register's index:
// what is derived several times from one network (the pairs, the loops, the links, the
// graph the adjustment solves on, the report) reads the marks by their place rather than
// hashing both names of 200,000 observations again for each. It stands for the network
// as it was when made.
class NetworkIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    NetworkIndex() = default;
    explicit NetworkIndex(const Network& network);
    // The same from an index of network.points already made.
    NetworkIndex(const Network& network, MarkIndex marks);

    const MarkIndex& marks() const { return marks_; }
    std::optional<std::size_t> find(std::string_view name) const { return marks_.find(name); }
    const std::optional<std::string>& duplicate() const { return marks_.duplicate(); }
    // The marks of the register it was made of.
    std::size_t size() const { return marks_.size(); }
    std::size_t observations() const { return from_.size(); }
    // The register index of observation `observation`'s points, or kNone for a name that
    // is not in the register.
    std::size_t from(std::size_t observation) const { return from_[observation]; }
    std::size_t to(std::size_t observation) const { return to_[observation]; }

private:
    MarkIndex marks_;
    std::vector<std::size_t> from_;
    std::vector<std::size_t> to_;
};

// The index behind Network::find, made when first needed. It is no part of the
// network's value: a copy starts without one, and networks compare without it.
class MarkIndexCache {
public:
    MarkIndexCache() = default;
    MarkIndexCache(const MarkIndexCache&) {}
    MarkIndexCache& operator=(const MarkIndexCache&) {
        index_.reset();
        return *this;
    }
    friend bool operator==(const MarkIndexCache&, const MarkIndexCache&) { return true; }

    // The register index of `name` in `points`: a hit is checked against the register,
    // and a miss is only believed from an index made of the register as it now is, so
    // that marks added, removed or renamed since are found as they are.
    std::optional<std::size_t> find(const std::vector<BenchMark>& points,
                                    std::string_view name) const;

private:
    mutable std::unique_ptr<MarkIndex> index_;
};

struct Network {
    std::vector<BenchMark> points;
    std::vector<Observation> observations;
    AdjustmentSettings settings;

    // The register's mark of that name, or nothing. Hashed; a name that is not in the
    // register costs a pass over it, so code that looks up many names that may be
    // missing makes a MarkIndex of its own.
    const BenchMark* find(std::string_view name) const;
    BenchMark* find(std::string_view name);

    friend bool operator==(const Network&, const Network&) = default;

private:
    MarkIndexCache marks_;
};

} // namespace tarquela::network
