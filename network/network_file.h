#pragma once

// The network file (.tarquelared): a levelling network kept in its own SQLite database,
// through the run file's wrappers, saved in one synchronised transaction at each change
// (the rows the change touched, content_change.h; each row at its position in its
// list), so that what the window shows is what the file holds.
//
// What it holds (network_schema.h has the tables): the register of bench marks, each
// with its height, σ, datum, epoch, source and description, and the older epochs of
// each mark that a later adjustment replaced; the runs of the network, each by its run
// file's path and the SHA-256 of the run's content when it was added (so that a run
// changed since is noticed and offered for update), with the lengths the surveyor typed
// for its sections without sight distances; observations typed or imported (from a GNU
// Gama file) rather than taken from a run; the adjustment's settings; and the last
// adjustment's report and heights. Readings and heights are kept as exact decimal texts.

#include "network.h"
#include "run_store.h"
#include "server_failure.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarquela {
class SqliteDatabase;
}

namespace tarquela::network {

inline constexpr const char* kNetworkFileExtension = ".tarquelared";

// A section of a run that has no sight distances, with the length the surveyor typed.
struct TypedLength {
    std::size_t firstEntry = 0;
    Decimal lengthKm;
    friend bool operator==(const TypedLength&, const TypedLength&) = default;
};

// A run of the network.
struct NetworkLine {
    std::string path;   // the run file, as added (UTF-8)
    std::string sha256; // of the run's content when it was added or last updated
    std::vector<TypedLength> typedLengths;
    friend bool operator==(const NetworkLine&, const NetworkLine&) = default;
};

// An older epoch of a mark, kept when a newer one replaced it.
struct FormerEpoch {
    BenchMark mark;
    std::string replaced; // local time, "2026-12-14 09:10:00"
    friend bool operator==(const FormerEpoch&, const FormerEpoch&) = default;
};

struct LastAdjustment {
    std::string time;
    std::string report; // as printed
    friend bool operator==(const LastAdjustment&, const LastAdjustment&) = default;
};

// What a network file holds.
struct NetworkContent {
    // The register, the settings, and the observations not taken from a run.
    Network network;
    std::vector<NetworkLine> lines;
    std::vector<FormerEpoch> formerEpochs;
    std::optional<LastAdjustment> last;
    friend bool operator==(const NetworkContent&, const NetworkContent&) = default;
};

struct ContentChange;

// Why a store could not keep a network: a file's failure by kind (run_store.h: a
// network file fails as a run file does), or the server's by kind (server_failure.h).
using NetworkStoreFailure = std::variant<StoreFailure, ServerFailure>;
// The failure in the program's language, as a message says it after "No se pudo …".
std::string storeFailureReason(const NetworkStoreFailure& failure);

// Where a network is kept (network_document.h hands it every change before showing it).
class NetworkStore {
public:
    virtual ~NetworkStore() = default;
    // Keeps `content` whole; on failure the store holds what it held and says why.
    virtual std::optional<NetworkStoreFailure> save(const NetworkContent& content) = 0;
    // Keeps `content`, which `change` (content_change.h) made of what the store last
    // kept; a store that can write only what changed does so (its last adjustment is
    // always written again). On failure, as save. By default the whole is saved.
    virtual std::optional<NetworkStoreFailure> saveChange(const NetworkContent& content,
                                                          const ContentChange& change) {
        (void)change;
        return save(content);
    }
    // The file, as the surveyor knows it.
    virtual const std::filesystem::path& path() const = 0;
};

class NetworkFile final : public NetworkStore {
public:
    // The file at `path`, or why it cannot be opened. A file of an older format is
    // migrated.
    static std::variant<std::unique_ptr<NetworkFile>, StoreFailure>
    open(const std::filesystem::path& path);
    // A new network file at `path` (replacing a file there) holding `document`.
    static std::variant<std::unique_ptr<NetworkFile>, StoreFailure>
    create(const std::filesystem::path& path, const NetworkContent& document);
    ~NetworkFile() override;
    NetworkFile(const NetworkFile&) = delete;
    NetworkFile& operator=(const NetworkFile&) = delete;

    // What the file held when it was opened or created (later saves leave it so: the
    // network document keeps the network as it now is).
    const NetworkContent& content() const { return content_; }
    // Moves that out, for whoever keeps the network from now on.
    NetworkContent takeContent() { return std::move(content_); }
    // Writes `content` in one transaction; on failure the file stays as it was and the
    // failure is returned.
    std::optional<NetworkStoreFailure> save(const NetworkContent& content) override;
    // The same, writing only the rows `change` touched (in one transaction, synchronised).
    std::optional<NetworkStoreFailure> saveChange(const NetworkContent& content,
                                                  const ContentChange& change) override;

    const std::filesystem::path& path() const override { return path_; }

private:
    NetworkFile(std::filesystem::path path, std::unique_ptr<SqliteDatabase> db,
                NetworkContent content);
    std::filesystem::path path_;
    std::unique_ptr<SqliteDatabase> db_;
    NetworkContent content_;
};

// Whether `bytes` start as an SQLite database (a network file or a run file).
bool looksLikeSqlite(std::string_view bytes);

} // namespace tarquela::network
