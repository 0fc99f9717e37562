/*
 * Moves levelling networks between the office's PostgreSQL tables, the document that edits them
 * and network files on disk. readNetwork takes one snapshot of settings, register, lines and
 * newest run bytes; ServerNetworkStore keeps it as the base against which save works out what
 * changed. Register marks are written one by one under their row versions, while the network's own
 * rows are replaced whole, in one transaction. The store also notes which version of each run it
 * handed out, so that it can tell when a newer one is published and record what an adjustment was
 * made from. Uploading and downloading reuse the same reading and writing.
 */
#include "server_network.h"

#include "book_language.h"
#include "file_system.h"
#include "run_file.h"
#include "source_text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <unordered_map>
#include <vector>

namespace tarquela::office {
namespace {

using network::BenchMark;
using network::NetworkContent;

// A failure found while writing, carried out of the transaction.
struct Refused {
    OfficeFailure failure;
};

// The order is a contract: markValues fills these columns and markFromRow reads them by position.
// A query that selects one more column after them finds it at index 8.
constexpr const char* kMarkColumns =
    "name, height, fixed, sigma_mm, datum, epoch, source, description";

// The inverse of serverRunPath. A path without the prefix, with no number after it or with
// anything behind the number gives nullopt, which callers take to mean a run that is not on the
// server.
std::optional<std::int64_t> serverRun(const std::string& path) {
    const std::string_view prefix = kServerRunPrefix;
    if (path.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    std::int64_t run = 0;
    const char* first = path.data() + prefix.size();
    const char* last = path.data() + path.size();
    const auto [end, error] = std::from_chars(first, last, run);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return run;
}

// The register as `content` has it, against the row versions it was read at: a mark
// another has changed or removed since refuses the whole change.
void writeRegister(OfficeServer& server, const NetworkContent& before,
                   const NetworkContent& after, std::map<std::string, std::int64_t>& versions) {
    // Marks are matched by name, so a renamed mark is an insertion of the new name and a deletion
    // of the old. `versions` is updated as the statements succeed, though they may yet be rolled
    // back; save therefore passes a copy.
    PgConnection& connection = server.connection();
    std::map<std::string, const BenchMark*> old;
    for (const BenchMark& mark : before.network.points) {
        old.emplace(mark.name, &mark);
    }
    std::set<std::string> kept;
    std::vector<const BenchMark*> added;
    for (const BenchMark& mark : after.network.points) {
        kept.insert(mark.name);
        const auto was = old.find(mark.name);
        if (was == old.end()) {
            added.push_back(&mark);
            continue;
        }
        // An unchanged mark is not written, so another's edit of it neither refuses this save nor
        // is overwritten by it.
        if (*was->second == mark) {
            continue;
        }
        // The version sent is the one the mark was read at. If it was read at 3 and another's edit
        // has made it 4, the edit is refused and the throw unwinds the caller's transaction.
        auto edited = server.editMark(mark.name, mark, versions[mark.name]);
        if (auto* failure = std::get_if<OfficeFailure>(&edited)) {
            throw Refused{*failure};
        }
        versions[mark.name] = std::get<std::int64_t>(edited);
    }
    // New marks in one statement (a register uploaded whole has 10⁵ of them); one that
    // another has added meanwhile is not taken, and refuses the change.
    std::vector<std::optional<std::string>> columns[8];
    // Turns the marks into eight parallel arrays, one for each column, in markValues' order. A
    // missing value stays a nullopt, so it reaches the table as NULL.
    for (const BenchMark* mark : added) {
        const std::vector<PgValue> values = markValues(*mark);
        for (std::size_t c = 0; c < 8; ++c) {
            columns[c].push_back(values[c].text);
        }
    }
    if (!added.empty()) {
        // Sent as eight array parameters, whatever the number of marks. ORDER BY n inserts the
        // rows in the document's order; position, by which readNetwork sorts the register, is not
        // among the columns written here. RETURNING lists only the rows really inserted, which is
        // how a conflict shows.
        PgResult inserted = connection.exec(
            std::string("INSERT INTO mark (") + kMarkColumns +
                ") SELECT a, b, c, d, e, f, g, h FROM unnest($1::text[], $2::text[], "
                "$3::boolean[], $4::text[], $5::text[], $6::text[], $7::text[], $8::text[]) "
                "WITH ORDINALITY AS u(a, b, c, d, e, f, g, h, n) ORDER BY n "
                "ON CONFLICT (name) DO NOTHING RETURNING name, row_version",
            {textArray(columns[0]), textArray(columns[1]), textArray(columns[2]),
             textArray(columns[3]), textArray(columns[4]), textArray(columns[5]),
             textArray(columns[6]), textArray(columns[7])});
        for (int r = 0; r < inserted.rows(); ++r) {
            versions[std::string(inserted.text(r, 0))] = inserted.integer(r, 1);
        }
        // Fewer rows than marks means that some name was already there. The first added mark
        // without a row version is the one reported.
        if (static_cast<std::size_t>(inserted.rows()) != added.size()) {
            for (const BenchMark* mark : added) {
                if (!versions.contains(mark->name)) {
                    throw Refused{markChangedBy(connection, mark->name)};
                }
            }
        }
    }
    for (const auto& [name, mark] : old) {
        if (kept.contains(name)) {
            continue;
        }
        // The row version in the condition makes check and deletion one step. No row back means
        // that another changed or removed the mark since it was read, and that refuses the whole
        // change.
        PgResult removed = connection.exec(
            "DELETE FROM mark WHERE name = $1 AND row_version = $2 RETURNING name",
            {name, versions[name]});
        if (removed.rows() == 0) {
            throw Refused{markChangedBy(connection, name)};
        }
        versions.erase(name);
    }
}

// The network's own rows (settings, lines, typed lengths, observations) as `content`
// has them.
void writeNetworkRows(PgConnection& connection, std::int64_t id, const NetworkContent& content) {
    const network::AdjustmentSettings& s = content.network.settings;
    // The network's row must exist already: uploadNetwork inserts it with only its name and leaves
    // the settings to this statement. Decimals go as their exact text, so no digit is lost through
    // a double.
    connection.exec("UPDATE network SET weights = $2, apriori_sigma_mm = $3, "
                    "weight_fixed_points = $4, aposteriori_sigma = $5, confidence = $6, "
                    "hold_one_point = $7, standard = $8, forward_back_mm = $9, loop_mm = $10, "
                    "snooping_significance = $11, snooping_power = $12, "
                    "global_test_by_b_method = $13, row_version = row_version + 1, changed_by = session_user, changed_at = now() "
                    "WHERE id = $1",
                    {id, static_cast<int>(s.weights), s.aprioriSigmaMm.exactText(),
                     s.weightFixedPoints, s.aposterioriSigma, s.confidence.exactText(),
                     s.holdOnePointWhenFree, s.standard, s.forwardBackMmPerSqrtKm.exactText(),
                     s.loopMmPerSqrtKm.exactText(), s.snoopingSignificance.exactText(),
                     s.snoopingPower.exactText(), s.globalTestByBMethod});
    // Lines, typed lengths and observations are deleted and inserted afresh instead of compared,
    // which also renumbers their positions. It relies on the caller's transaction: without one, a
    // failure below would leave the network without its lines.
    connection.exec("DELETE FROM network_line WHERE network = $1", {id});
    connection.exec("DELETE FROM network_typed_length WHERE network = $1", {id});
    connection.exec("DELETE FROM network_observation WHERE network = $1", {id});
    int position = 0;
    for (const network::NetworkLine& line : content.lines) {
        ++position;
        // Only published runs can be named by a network. A line that still has a file's path is
        // refused here, so uploadNetwork rewrites the paths before it calls this.
        const auto run = serverRun(line.path);
        if (!run) {
            throw Refused{{.kind = OfficeFailure::Kind::NotPublished, .path = line.path}};
        }
        // No columns are named, so the values must follow the table's own column order. Positions
        // count from 1, and the typed lengths below use the same number to refer to their line.
        connection.exec("INSERT INTO network_line VALUES ($1, $2, $3, $4)",
                        {id, position, *run, line.sha256});
        for (const network::TypedLength& typed : line.typedLengths) {
            connection.exec("INSERT INTO network_typed_length VALUES ($1, $2, $3, $4)",
                            {id, position, static_cast<std::int64_t>(typed.firstEntry),
                             typed.lengthKm.exactText()});
        }
    }
    // One array for each column, filled in step, so that entry i of all six belongs to observation
    // i; an absent value is a nullopt that keeps its place.
    std::vector<std::optional<std::string>> from, to, difference, length, setUps, sigma;
    for (const network::Observation& o : content.network.observations) {
        from.push_back(o.from);
        to.push_back(o.to);
        difference.push_back(o.difference.exactText());
        length.push_back(exactOrNull(o.lengthKm));
        setUps.push_back(o.setUps ? std::optional(std::to_string(*o.setUps)) : std::nullopt);
        sigma.push_back(exactOrNull(o.sigmaMm));
    }
    // The ordinality n, counting from 1, becomes the position that readNetwork sorts by. The
    // aliases f, t, d, l, s, g stand for the arrays in the order in which they are passed, $2 to
    // $7.
    connection.exec("INSERT INTO network_observation SELECT $1, n, f, t, d, l, s, g "
                    "FROM unnest($2::text[], $3::text[], $4::text[], $5::text[], $6::integer[], "
                    "$7::text[]) WITH ORDINALITY AS u(f, t, d, l, s, g, n)",
                    {id, textArray(from), textArray(to), textArray(difference), textArray(length),
                     textArray(setUps), textArray(sigma)});
}

// recordAdjustment stores this text and compares it for equality with the last one stored. A
// change of wording or order here would make equal settings look different, and the adjustment
// would be recorded again.
std::string settingsText(const network::AdjustmentSettings& s) {
    return "weights=" + std::to_string(static_cast<int>(s.weights)) +
           " apriori_sigma_mm=" + s.aprioriSigmaMm.exactText() +
           " weight_fixed_points=" + std::to_string(s.weightFixedPoints) +
           " aposteriori_sigma=" + std::to_string(s.aposterioriSigma) +
           " confidence=" + s.confidence.exactText() +
           " hold_one_point=" + std::to_string(s.holdOnePointWhenFree) + " standard=" + s.standard +
           " forward_back_mm=" + s.forwardBackMmPerSqrtKm.exactText() +
           " loop_mm=" + s.loopMmPerSqrtKm.exactText() +
           " snooping_significance=" + s.snoopingSignificance.exactText() +
           " snooping_power=" + s.snoopingPower.exactText() +
           " global_test_by_b_method=" + std::to_string(s.globalTestByBMethod);
}

// Decodes one query value of an address: "Norte%20Sur" and "Norte+Sur" both give "Norte Sur". It
// works byte by byte, so "%C3%B1" gives the two UTF-8 bytes of "ñ". The % in "100%" stays as
// typed, having no two characters after it.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
            if (error == std::errc() && end == text.data() + i + 3) {
                decoded.push_back(static_cast<char>(value));
                i += 2;
                continue;
            }
        }
        decoded.push_back(text[i] == '+' ? ' ' : text[i]);
    }
    return decoded;
}

} // namespace

std::string serverRunPath(std::int64_t run) {
    return kServerRunPrefix + std::to_string(run);
}

// A database failure or a damaged value gives a failure for the whole network. A run whose bytes
// cannot be read does not: it is kept in `unreadable` and shows up only when its line is loaded.
std::variant<ServerNetwork, OfficeFailure> readNetwork(OfficeServer& server,
                                                       const std::string& name) {
    PgConnection& connection = server.connection();
    ServerNetwork read;
    read.name = name;
    try {
        // One state of the whole server for the whole network.
        PgTransaction transaction(connection, PgTransaction::Isolation::RepeatableRead, true);
        PgResult row = connection.exec(
            "SELECT id, weights, apriori_sigma_mm, weight_fixed_points, aposteriori_sigma, "
            "confidence, hold_one_point, standard, forward_back_mm, loop_mm, row_version, "
            "snooping_significance, snooping_power, global_test_by_b_method "
            "FROM network WHERE name = $1",
            {name});
        // Returning from here destroys the transaction without a commit, which sends the ROLLBACK.
        if (row.rows() == 0) {
            return OfficeFailure{.kind = OfficeFailure::Kind::NoSuchNetwork, .name = name};
        }
        read.id = row.integer(0, 0);
        network::AdjustmentSettings& s = read.content.network.settings;
        s.weights = static_cast<network::WeightBasis>(row.integer(0, 1));
        s.aprioriSigmaMm = decimalOf(row.text(0, 2), "σ₀");
        s.weightFixedPoints = row.boolean(0, 3);
        s.aposterioriSigma = row.boolean(0, 4);
        s.confidence = decimalOf(row.text(0, 5), TARQUELA_TRANSLATE_NOOP("tarquela", "la confianza"));
        s.holdOnePointWhenFree = row.boolean(0, 6);
        s.standard = std::string(row.text(0, 7));
        s.forwardBackMmPerSqrtKm = decimalOf(row.text(0, 8), TARQUELA_TRANSLATE_NOOP("tarquela", "una tolerancia"));
        s.loopMmPerSqrtKm = decimalOf(row.text(0, 9), TARQUELA_TRANSLATE_NOOP("tarquela", "una tolerancia"));
        read.rowVersion = row.integer(0, 10);
        s.snoopingSignificance = decimalOf(row.text(0, 11), "α₀");
        s.snoopingPower = decimalOf(row.text(0, 12), "β₀");
        s.globalTestByBMethod = row.boolean(0, 13);
        // Each number has been parsed by now; this checks the settings as a whole and is reported
        // in the same way as a number that cannot be read.
        if (auto damage = network::settingsDamage(s)) {
            throw DamagedValue{std::move(*damage)};
        }

        // The whole register is read, not only the marks this network uses. The row versions kept
        // beside the marks are what a later save must present to change or delete them.
        PgResult marks = connection.exec(std::string("SELECT ") + kMarkColumns +
                                         ", row_version FROM mark ORDER BY position");
        read.content.network.points.reserve(static_cast<std::size_t>(marks.rows()));
        for (int r = 0; r < marks.rows(); ++r) {
            read.content.network.points.push_back(markFromRow(marks, r, 0));
            read.markVersions.emplace(read.content.network.points.back().name,
                                      marks.integer(r, 8));
        }
        PgResult former = connection.exec(std::string("SELECT ") + kMarkColumns +
                                          ", replaced FROM mark_epoch ORDER BY id");
        for (int r = 0; r < former.rows(); ++r) {
            read.content.formerEpochs.push_back(
                {markFromRow(former, r, 0), std::string(former.text(r, 8))});
        }
        // LATERAL picks the newest version of each line's run, and a run without a version yields
        // no line. l.sha256 is the sum stored with the line while v.bytes are the newest bytes, so
        // the two can differ once the crew has published again.
        PgResult lines = connection.exec(
            "SELECT l.position, l.run, l.sha256, v.id, v.bytes, r.name FROM network_line l "
            "JOIN run r ON r.id = l.run "
            "JOIN LATERAL (SELECT id, bytes FROM run_version WHERE run = l.run "
            "              ORDER BY version DESC LIMIT 1) v ON true "
            "WHERE l.network = $1 ORDER BY l.position",
            {read.id});
        PgResult lengths = connection.exec("SELECT line, first_entry, length_km "
                                           "FROM network_typed_length WHERE network = $1 "
                                           "ORDER BY line, first_entry",
                                           {read.id});
        // The typed lengths' rows by their line's position, each line's in entry order:
        // found per line without a pass over every network's typed length.
        std::unordered_map<std::int64_t, std::vector<int>> lengthRows;
        for (int t = 0; t < lengths.rows(); ++t) {
            lengthRows[lengths.integer(t, 0)].push_back(t);
        }
        for (int r = 0; r < lines.rows(); ++r) {
            network::NetworkLine line;
            line.path = serverRunPath(lines.integer(r, 1));
            line.sha256 = std::string(lines.text(r, 2));
            if (const auto typed = lengthRows.find(lines.integer(r, 0)); typed != lengthRows.end()) {
                for (const int t : typed->second) {
                    line.typedLengths.push_back(
                        {static_cast<std::size_t>(lengths.integer(t, 1)),
                         decimalOf(lengths.text(t, 2),
                                   TARQUELA_TRANSLATE_NOOP("tarquela", "una longitud"))});
                }
            }
            // read.lines and read.content.lines grow together, so index i is the same line in
            // both. The loop after the transaction and downloadNetwork rely on that.
            read.lines.push_back({lines.integer(r, 1), lines.integer(r, 3),
                                  std::string(lines.text(r, 5)), lines.bytes(r, 4)});
            read.content.lines.push_back(std::move(line));
        }
        PgResult observations = connection.exec(
            "SELECT from_point, to_point, difference, length_km, set_ups, sigma_mm "
            "FROM network_observation WHERE network = $1 ORDER BY position",
            {read.id});
        for (int r = 0; r < observations.rows(); ++r) {
            network::Observation o;
            o.from = std::string(observations.text(r, 0));
            o.to = std::string(observations.text(r, 1));
            o.difference = decimalOf(observations.text(r, 2), TARQUELA_TRANSLATE_NOOP("tarquela", "un desnivel"));
            o.lengthKm = optionalDecimalOf(observations.optionalText(r, 3),
                                           TARQUELA_TRANSLATE_NOOP("tarquela", "una longitud"));
            // integer() would turn NULL into 0, so a missing count of set-ups is left unset
            // instead.
            if (!observations.isNull(r, 4)) {
                o.setUps = static_cast<int>(observations.integer(r, 4));
            }
            o.sigmaMm = optionalDecimalOf(
                observations.optionalText(r, 5),
                TARQUELA_TRANSLATE_NOOP("tarquela", "una desviación típica"));
            read.content.network.observations.push_back(std::move(o));
        }
        PgResult last = connection.exec("SELECT time, report FROM adjustment WHERE network = $1 "
                                        "ORDER BY id DESC LIMIT 1",
                                        {read.id});
        if (last.rows() == 1) {
            read.content.last = network::LastAdjustment{std::string(last.text(0, 0)),
                                                        std::string(last.text(0, 1))};
        }
        transaction.commit();
    } catch (const PgError& error) {
        return failureOf(error);
    } catch (const DamagedValue& damaged) {
        return OfficeFailure{
            .kind = OfficeFailure::Kind::DamagedNetwork, .detail = damaged.damage, .name = name};
    }
    // Decoding the runs needs no server, so it waits until the transaction has ended. A run that
    // fails is filed under its line's path with the reason, for serverRunLoader to tell.
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
        auto run = runFromBytes(read.lines[i].bytes);
        if (auto* failure = std::get_if<StoreFailure>(&run)) {
            read.unreadable.emplace(read.content.lines[i].path, std::move(*failure));
        } else {
            read.runs.emplace(read.content.lines[i].path, std::move(std::get<Run>(run)));
        }
    }
    return read;
}

// The loader holds only a reference, so `network` must outlive it. It looks among the readable
// runs first, then among the unreadable ones; a path found in neither is reported as not
// published.
network::RunLoader serverRunLoader(const ServerNetwork& network) {
    return [&network](const std::string& path) -> std::variant<Run, network::LineFault> {
        if (const auto run = network.runs.find(path); run != network.runs.end()) {
            return run->second;
        }
        // Bytes the office keeps that are no sound run file, or that could not be read
        // here (a temporary folder refused): told by the kind of failure.
        if (const auto why = network.unreadable.find(path); why != network.unreadable.end()) {
            return network::LineFault{.kind = network::lineFailureOf(why->second.kind),
                                      .store = why->second};
        }
        return network::LineFault{
            .kind = network::LineFailure::Missing,
            .server = OfficeFailure{.kind = OfficeFailure::Kind::NotPublished, .path = path}};
    };
}

// The server is only borrowed here and must outlive the store.
ServerNetworkStore::ServerNetworkStore(OfficeServer& server, ServerNetwork network,
                                       std::filesystem::path where)
    : server_(server), network_(std::move(network)), where_(std::move(where)) {}

// Here the store owns the server. server_ refers to what owned_ holds, so owned_ has to be
// initialised first. It is the object on the heap that is referred to, so moving the pointer in
// does no harm.
ServerNetworkStore::ServerNetworkStore(std::unique_ptr<OfficeServer> server, ServerNetwork network,
                                       std::filesystem::path where)
    : owned_(std::move(server)), server_(*owned_), network_(std::move(network)),
      where_(std::move(where)) {}

std::optional<network::NetworkStoreFailure>
ServerNetworkStore::save(const NetworkContent& content) {
    PgConnection& connection = server_.connection();
    // The new row versions collect in a copy and are taken over only after the commit. After a
    // failure the held versions still match the rows on the server.
    std::map<std::string, std::int64_t> versions = network_.markVersions;
    others_.reset();
    try {
        PgTransaction transaction(connection);
        // The register goes first: a mark changed by another then refuses the save before any of
        // the network's rows are touched.
        writeRegister(server_, network_.content, content, versions);
        writeNetworkRows(connection, network_.id, content);
        transaction.commit();
    } catch (const Refused& refused) {
        if (refused.failure.kind == OfficeFailure::Kind::ChangedByOther) {
            // The mark as the other left it, for the document to show.
            try {
                // Leaving the try block has already rolled the transaction back, so this query
                // runs on its own and sees what the other has committed.
                readMarkAgain(refused.failure.name);
                others_ = network_.content;
            } catch (const PgError&) {
                // Shown as it was read; the refusal still names who changed it.
            } catch (const DamagedValue&) {
                // The same: the other's value is none the document can hold.
            }
        }
        return refused.failure;
    } catch (const PgError& error) {
        return failureOf(error);
    }
    // Reached only once the commit has succeeded. From here on the saved content is the base for
    // the next comparison, so the same edit is not sent twice.
    network_.markVersions = std::move(versions);
    // What the next save is written against. The last adjustment's report (tens of
    // megabytes at 10⁵ marks) is the document's, not held here a second time.
    network_.content.network = content.network;
    network_.content.lines = content.lines;
    network_.content.formerEpochs = content.formerEpochs;
    network_.content.last.reset();
    return std::nullopt;
}

// Brings one mark of the held base, and its row version, up to date. If the document read version
// 3 and another made it 4, the base now has the other's values at 4. A document that keeps its own
// value still differs from the base, so saving again edits the mark at version 4 and is accepted
// unless it has changed once more.
void ServerNetworkStore::readMarkAgain(const std::string& name) {
    PgResult row = server_.connection().exec(
        std::string("SELECT ") + kMarkColumns + ", row_version FROM mark WHERE name = $1", {name});
    auto& points = network_.content.network.points;
    const auto held = std::find_if(points.begin(), points.end(),
                                   [&](const BenchMark& mark) { return mark.name == name; });
    if (row.rows() == 0) {
        // Removed by the other.
        if (held != points.end()) {
            points.erase(held);
        }
        // With mark and version both gone from the base, a document that still has the mark will
        // insert it as new at its next save.
        network_.markVersions.erase(name);
        return;
    }
    BenchMark now = markFromRow(row, 0, 0);
    if (held != points.end()) {
        *held = std::move(now);
    } else {
        points.push_back(std::move(now));
    }
    network_.markVersions[name] = row.integer(0, 8);
}

// Hands the other's change over once; a second call gives nullopt until another save is refused.
std::optional<NetworkContent> ServerNetworkStore::othersChange() {
    return std::exchange(others_, std::nullopt);
}

std::variant<std::vector<network::OfferedRun>, OfficeFailure> ServerNetworkStore::offeredRuns() {
    try {
        // Lists each run with its newest version only, and leaves out a run that has none. Only
        // the file name of the crew's path is shown, with owner, version and time of publication
        // to tell equal names apart.
        PgResult rows = server_.connection().exec(
            "SELECT r.id, r.name, r.owner, v.version, "
            "       to_char(v.published_at, 'YYYY-MM-DD HH24:MI') FROM run r "
            "JOIN LATERAL (SELECT version, published_at FROM run_version WHERE run = r.id "
            "              ORDER BY version DESC LIMIT 1) v ON true "
            "ORDER BY r.owner, r.name");
        std::vector<network::OfferedRun> offered;
        for (int r = 0; r < rows.rows(); ++r) {
            offered.push_back(
                {serverRunPath(rows.integer(r, 0)),
                 utf8Path(pathFromUtf8(std::string(rows.text(r, 1))).filename()),
                 said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1, versión %2, %3"),
                      {std::string(rows.text(r, 2)), std::string(rows.text(r, 3)),
                       std::string(rows.text(r, 4))})});
        }
        return offered;
    } catch (const PgError& error) {
        return failureOf(error);
    }
}

// Compares the version ids handed out by run() with the newest ones on the server. If the document
// was given id 41 and the newest is 45, the count is 1 and the answer is true. Lines whose run was
// not asked for yet are left out, as nothing of theirs could be outdated.
bool ServerNetworkStore::runsRepublished() {
    std::vector<std::string> runs;
    std::vector<std::string> versions;
    for (const network::NetworkLine& line : network_.content.lines) {
        if (const auto given = given_.find(line.path); given != given_.end()) {
            runs.push_back(std::to_string(given->second.run));
            versions.push_back(std::to_string(given->second.runVersion));
        }
    }
    if (runs.empty()) {
        return false;
    }
    try {
        // The ids travel as text arrays and are cast on the server. For a run that has no version
        // left the inner query is NULL, the comparison is not true, and the run is not counted.
        PgResult newer = server_.connection().exec(
            "SELECT count(*) FROM unnest($1::bigint[], $2::bigint[]) AS g(run, version) "
            "WHERE (SELECT id FROM run_version WHERE run = g.run ORDER BY version DESC LIMIT 1) "
            "      <> g.version",
            {textArray(runs), textArray(versions)});
        return newer.integer(0, 0) > 0;
    } catch (const PgError&) {
        // No server to ask now: the runs as given stand, and the next look asks again.
        return false;
    }
}

// The loader captures this store, so it must not be used after the store is gone.
network::RunLoader ServerNetworkStore::runs() {
    return [this](const std::string& path) { return run(path); };
}

// Every run handed out is noted in given_ with its version id. runsRepublished, lineName and
// record all depend on those notes, so the document has to load its runs through here.
std::variant<Run, network::LineFault> ServerNetworkStore::run(const std::string& path) {
    // First the version read with the network, in the same state of the server as the
    // rest of it; asked again, the run as it is published now.
    const auto id = serverRun(path);
    if (!id) {
        return serverRunLoader(network_)(path);
    }
    if (!given_.contains(path)) {
        // By the run, not by the line's place: the lines kept since may be in another order.
        for (const ServerLine& read : network_.lines) {
            if (read.run == *id) {
                // The bytes are left empty on purpose: given_ needs only the ids and the name, and
                // a second copy of each run would cost memory.
                given_.emplace(path, ServerLine{read.run, read.runVersion, read.runName, {}});
                return serverRunLoader(network_)(path);
            }
        }
    }
    try {
        // Reached when the run is asked for again, or when its line was added after the network
        // was read, so that no version came with it.
        PgResult row = server_.connection().exec(
            "SELECT v.id, v.bytes, r.name FROM run r JOIN run_version v ON v.run = r.id "
            "WHERE r.id = $1 ORDER BY v.version DESC LIMIT 1",
            {*id});
        if (row.rows() == 0) {
            // An empty network makes the loader answer that the run is not published. The loader
            // refers to the temporary, so it has to be called within this same expression.
            return serverRunLoader(ServerNetwork{})(path);
        }
        const std::string bytes = row.bytes(0, 1);
        // Noted before the bytes are decoded. Even when they turn out unreadable, this version
        // counts as given, and runsRepublished stays quiet until a newer one appears.
        given_.insert_or_assign(path, ServerLine{*id, row.integer(0, 0),
                                                 std::string(row.text(0, 2)), {}});
        auto read = runFromBytes(bytes);
        if (auto* failure = std::get_if<StoreFailure>(&read)) {
            return network::LineFault{.kind = network::LineFailure::Damaged,
                                      .store = std::move(*failure)};
        }
        return std::move(std::get<Run>(read));
    } catch (const PgError& error) {
        return network::LineFault{.kind = network::LineFailure::Missing, .server = failureOf(error)};
    }
}

// Before the run has been loaded through run() there is no name to show, and the path itself is
// given.
std::string ServerNetworkStore::lineName(const std::string& path) const {
    const auto line = given_.find(path);
    if (line == given_.end()) {
        return path;
    }
    // The crew's run by its file's name, which tells it from the others (its whole path
    // and the version in the line's tooltip).
    return utf8Path(pathFromUtf8(line->second.runName).filename());
}

std::optional<OfficeFailure> ServerNetworkStore::record(const network::Network& adjusted,
                                                      const network::ReportSections& sections,
                                                      const std::string& report,
                                                      const std::string& time) {
    // With no adjustment among the sections there is nothing to record, and that is no failure.
    const auto* adjustment = std::get_if<network::Adjustment>(&sections.adjustment);
    if (adjustment == nullptr) {
        return std::nullopt;
    }
    // The versions of the runs the document was given for its lines.
    ServerNetwork inputs;
    // The settings and mark versions are those of the last read or save, not taken from
    // `adjusted`, so the document should be saved before its adjustment is recorded. Run versions
    // come from given_, which holds what the document really loaded; a newer version published
    // meanwhile is not credited with these results.
    inputs.id = network_.id;
    inputs.content.network.settings = network_.content.network.settings;
    inputs.markVersions = network_.markVersions;
    for (const network::NetworkLine& line : network_.content.lines) {
        if (const auto given = given_.find(line.path); given != given_.end()) {
            inputs.lines.push_back(given->second);
        }
    }
    auto failure = recordAdjustment(server_, inputs, time, report,
                                    network::heightsText(adjusted, *adjustment));
    // A reader or a crew adjusts for itself: only the office's adjustments are kept.
    if (!failure || failure->kind == OfficeFailure::Kind::NotAllowed) {
        return std::nullopt;
    }
    return failure;
}

// Connects, reads the network and gives both to a store that owns the connection. If the read
// fails, the connection is closed on return.
std::variant<std::unique_ptr<ServerNetworkStore>, OfficeFailure>
openServerNetwork(const ServerAddress& address) {
    // Waits at most ten seconds for the connection unless the address sets a connect_timeout of
    // its own.
    auto connected = OfficeServer::connect(withConnectTimeout(address.conninfo, 10));
    if (auto* failure = std::get_if<OfficeFailure>(&connected)) {
        return *failure;
    }
    auto server = std::move(std::get<std::unique_ptr<OfficeServer>>(connected));
    auto read = readNetwork(*server, address.network);
    if (auto* failure = std::get_if<OfficeFailure>(&read)) {
        return *failure;
    }
    return std::make_unique<ServerNetworkStore>(std::move(server),
                                                std::move(std::get<ServerNetwork>(read)),
                                                pathFromUtf8(address.network));
}

// Publishes the file's runs, then writes register and network in one transaction. Each run is
// published on its own beforehand, so when a later step is refused the runs already sent stay on
// the server, while the network and its marks are rolled back.
std::optional<OfficeFailure> uploadNetwork(OfficeServer& server, const std::string& name,
                                           const std::filesystem::path& file) {
    auto opened = network::NetworkFile::open(file);
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        return OfficeFailure{.kind = OfficeFailure::Kind::FileFailed, .store = *failure};
    }
    NetworkContent content = std::get<std::unique_ptr<network::NetworkFile>>(opened)->content();
    // The content has been copied, so the network file is closed here and not held open while the
    // runs are sent.
    opened = StoreFailure{};
    // Each run as it stands now, published first: a network names only published runs.
    for (network::NetworkLine& line : content.lines) {
        const std::filesystem::path runPath = pathFromUtf8(line.path);
        auto bytes = snapshotRunFile(line.path);
        if (bytes.index() == 1) {
            // A file that is no run, or one that could not be read (missing, locked…).
            const StoreFailure& failure = std::get<1>(bytes);
            return OfficeFailure{.kind = isNoRunFile(failure.kind) ? OfficeFailure::Kind::NotARun
                                                                   : OfficeFailure::Kind::FileFailed,
                                 .path = line.path,
                                 .store = failure};
        }
        // The run is known by its file's whole path: two runs of one name in two folders
        // are two runs.
        auto published = server.publishRun(utf8Path(std::filesystem::absolute(runPath)),
                                           std::get<0>(bytes));
        if (auto* failure = std::get_if<OfficeFailure>(&published)) {
            return *failure;
        }
        // From here on the line names the run on the server; writeNetworkRows refuses a line that
        // still has a file's path.
        line.path = serverRunPath(std::get<Publication>(published).run);
    }
    PgConnection& connection = server.connection();
    try {
        PgTransaction transaction(connection);
        // Only the name is given; the settings follow with writeNetworkRows' UPDATE.
        PgResult id = connection.exec("INSERT INTO network (name) VALUES ($1) RETURNING id", {name});
        // The register as the server has it now, then the file's marks over it.
        PgResult marks = connection.exec(std::string("SELECT ") + kMarkColumns +
                                         ", row_version FROM mark WHERE name = ANY($1::text[])",
                                         {[&] {
                                             std::vector<std::string> names;
                                             for (const BenchMark& m : content.network.points) {
                                                 names.push_back(m.name);
                                             }
                                             return textArray(names);
                                         }()});
        // `before` holds only the marks that the file names too. writeRegister deletes what is in
        // `before` but not in `after`, so the register's other marks must not be in it.
        NetworkContent before;
        std::map<std::string, std::int64_t> versions;
        for (int r = 0; r < marks.rows(); ++r) {
            before.network.points.push_back(markFromRow(marks, r, 0));
            versions[before.network.points.back().name] = marks.integer(r, 8);
        }
        // Suppose the server has A and B and the file has A, with a new height, and C. Then
        // `before` is {A} and `after` is {new A, C}: A is edited at the version just read, C is
        // inserted, and B is left alone.
        NetworkContent after = before;
        std::map<std::string, std::size_t> at;
        for (std::size_t i = 0; i < after.network.points.size(); ++i) {
            at.emplace(after.network.points[i].name, i);
        }
        for (const BenchMark& mark : content.network.points) {
            if (const auto there = at.find(mark.name); there != at.end()) {
                after.network.points[there->second] = mark;
            } else {
                after.network.points.push_back(mark);
            }
        }
        writeRegister(server, before, after, versions);
        for (const network::FormerEpoch& epoch : content.formerEpochs) {
            // The mark's eight values fill $1 to $8, and `replaced` is appended as $9.
            std::vector<PgValue> values = markValues(epoch.mark);
            values.emplace_back(epoch.replaced);
            connection.exec(std::string("INSERT INTO mark_epoch (") + kMarkColumns +
                                ", replaced) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)",
                            values);
        }
        writeNetworkRows(connection, id.integer(0, 0), content);
        transaction.commit();
    } catch (const Refused& refused) {
        return refused.failure;
    } catch (const PgError& error) {
        return failureOf(error);
    } catch (const DamagedValue& damaged) {
        // The only values parsed in this transaction are the register's marks, so the fault lies
        // in the register and not in the network being uploaded.
        return OfficeFailure{.kind = OfficeFailure::Kind::DamagedRegister, .detail = damaged.damage};
    }
    return std::nullopt;
}

// Writes each run's newest bytes into a folder beside `file`, then the network file that refers to
// them. The network file comes last, so a run that cannot be written leaves no network pointing at
// it; the run files written until then remain.
std::optional<OfficeFailure> downloadNetwork(OfficeServer& server, const std::string& name,
                                             const std::filesystem::path& file) {
    auto read = readNetwork(server, name);
    if (auto* failure = std::get_if<OfficeFailure>(&read)) {
        return *failure;
    }
    ServerNetwork& network = std::get<ServerNetwork>(read);
    // For a file with the stem "norte" the folder is "norte libretas". One that exists already is
    // used as it is, and run files of the same name in it are replaced.
    const std::filesystem::path folder =
        file.parent_path() / pathFromUtf8(utf8Path(file.stem()) + " libretas");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return OfficeFailure{.kind = OfficeFailure::Kind::CannotWrite,
                             .detail = error.message(),
                             .path = utf8Path(folder)};
    }
    for (std::size_t i = 0; i < network.lines.size(); ++i) {
        const ServerLine& line = network.lines[i];
        // The run's file name, made safe, after its id so that two crews' runs of one
        // name stay apart.
        std::string stem =
            std::to_string(line.run) + " " + utf8Path(pathFromUtf8(line.runName).filename());
        // filename() follows this computer's rules. On a POSIX system a Windows path has no
        // separators it knows, so run 7 named "C:\obra\norte" stays whole and becomes "7
        // C:_obra_norte". Bytes of multi-byte UTF-8 characters are never equal to these three.
        for (char& c : stem) {
            if (c == '/' || c == '\\' || c == '\0') {
                c = '_';
            }
        }
        if (!stem.ends_with(kRunFileExtension)) {
            stem += kRunFileExtension;
        }
        const std::filesystem::path runPath = folder / pathFromUtf8(stem);
        std::ofstream out(runPath, std::ios::binary | std::ios::trunc);
        out.write(line.bytes.data(), static_cast<std::streamsize>(line.bytes.size()));
        // Closed before the check because buffered bytes may only reach the disk now; a full disk
        // then shows in the stream's state.
        out.close();
        if (!out) {
            return OfficeFailure{.kind = OfficeFailure::Kind::CannotWrite, .path = utf8Path(runPath)};
        }
        // Replaces the server's path by the local one, so that the network file opens its runs
        // without a server.
        network.content.lines[i].path = utf8Path(runPath);
    }
    auto created = network::NetworkFile::create(file, network.content);
    if (const auto* failure = std::get_if<StoreFailure>(&created)) {
        return OfficeFailure{.kind = OfficeFailure::Kind::FileFailed, .store = *failure};
    }
    return std::nullopt;
}

std::optional<OfficeFailure> recordAdjustment(OfficeServer& server, const ServerNetwork& network,
                                              const std::string& time, const std::string& report,
                                              const std::string& results) {
    std::vector<std::string> versions;
    // The version ids in line order. The server compares arrays element by element, so the same
    // runs in another order count as a different adjustment.
    for (const ServerLine& line : network.lines) {
        versions.push_back(std::to_string(line.runVersion));
    }
    // One "name, tab, row version" line for each mark, in the map's order. This is stored with the
    // adjustment but takes no part in the comparison with the last one.
    std::string marks;
    for (const auto& [name, version] : network.markVersions) {
        marks += name + "\t" + std::to_string(version) + "\n";
    }
    try {
        // The network read again, or changed in what the adjustment does not take (a
        // description, a free mark's height): the same runs and settings give the same
        // results as the adjustment recorded last, which reproduces them already. A
        // network of 10⁵ marks reports tens of megabytes, not to be kept again at every
        // retyped description.
        // Asked first, so that the report is not sent only to be dropped; asked again in
        // the insert, which another office's adjustment may have raced. The condition's
        // parameters by their numbers: the network, the settings, the run versions and
        // the results.
        const auto sameAsLast = [](int id, int settings, int versions, int results) {
            const auto at = [](int n) { return "$" + std::to_string(n); };
            // The newest adjustment is picked first and compared afterwards, so only the last one
            // counts. When settings go from A to B and back to A, the third adjustment is recorded
            // although it equals the first.
            return "SELECT 1 FROM (SELECT settings, run_versions, results FROM adjustment "
                   "WHERE network = " + at(id) + " ORDER BY id DESC LIMIT 1) last "
                   "WHERE last.settings = " + at(settings) + " AND last.run_versions = " +
                   at(versions) + "::bigint[] AND last.results = " + at(results);
        };
        const std::string settings = settingsText(network.content.network.settings);
        const std::string runVersions = textArray(versions);
        if (server.connection()
                .exec(sameAsLast(1, 2, 3, 4), {network.id, settings, runVersions, results})
                .rows() == 1) {
            return std::nullopt;
        }
        // The same condition with other numbers, since time comes in as $2: settings are $3, run
        // versions $4 and results $7. The insert adds no row when the condition holds, and that
        // too is a success.
        server.connection().exec(
            "INSERT INTO adjustment (network, time, settings, run_versions, marks, report, results) "
            "SELECT $1, $2, $3, $4::bigint[], $5, $6, $7 WHERE NOT EXISTS (" +
                sameAsLast(1, 3, 4, 7) + ")",
            {network.id, time, settings, runVersions, marks, report, results});
    } catch (const PgError& error) {
        return failureOf(error);
    }
    return std::nullopt;
}

// Splits an argument into the connection text for libpq and the network's name. Anything that is
// neither a PostgreSQL address nor key=value words, or that names no network, gives nullopt, so a
// caller can tell it from a file's path.
std::optional<ServerAddress> serverAddress(const std::string& argument) {
    ServerAddress address;
    if (argument.starts_with("postgresql://") || argument.starts_with("postgres://")) {
        const std::size_t query = argument.find('?');
        if (query == std::string::npos) {
            return std::nullopt;
        }
        std::string kept = argument.substr(0, query);
        std::string separator = "?";
        std::size_t start = query + 1;
        while (start <= argument.size()) {
            std::size_t end = argument.find('&', start);
            if (end == std::string::npos) {
                end = argument.size();
            }
            const std::string_view parameter(argument.data() + start, end - start);
            if (parameter.starts_with("network=")) {
                address.network = percentDecoded(parameter.substr(8));
            } else if (!parameter.empty()) {
                kept += separator;
                kept += parameter;
                // The first parameter kept follows "?" and later ones "&", wherever the network
                // stood among them.
                separator = "&";
            }
            start = end + 1;
        }
        address.conninfo = kept;
    } else if (argument.find('=') != std::string::npos) {
        // libpq's key=value words, "service=obra network=Norte"; the network's name is
        // the rest of the text after "network=".
        const std::size_t at = argument.find("network=");
        // "network=" must open the text or follow a space, so that the end of a longer word is not
        // taken for it.
        if (at == std::string::npos || (at > 0 && argument[at - 1] != ' ')) {
            return std::nullopt;
        }
        // For "service=obra network=Norte 2", `at` is 13: the name is "Norte 2", spaces included,
        // and libpq gets "service=obra " before it. Connection words therefore have to come before
        // the network, since any after it would become part of the name.
        address.network = argument.substr(at + 8);
        address.conninfo = argument.substr(0, at);
    } else {
        return std::nullopt;
    }
    if (address.network.empty()) {
        return std::nullopt;
    }
    return address;
}

} // namespace tarquela::office
