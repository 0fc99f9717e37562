#pragma once

// The network document: a levelling network as its file holds it (NetworkContent), the
// store that keeps it, the history of changes that undo and redo go through, and what
// is derived from it after every change: the runs read into sections between the
// register's marks (network_lines.h), and the checks and the adjustment of the whole
// (network_report.h). It knows nothing of windows.
//
// How data flows: a window turns what the surveyor did into one command. The command
// describes the change as data (content_change.h: the rows it takes out and puts in),
// makes it, derives once what depends on it (the derived network assembled again from
// the runs, read once each, and its checks and adjustment; a retyped description of a
// mark only patches the derived register), hands the store the change (one
// transaction, only the rows touched) and only then shows it: the change goes on the
// history, and every observer is told once, with one NetworkChange naming what changed
// and which rows. A change the store cannot keep is refused with the reason to show;
// nothing has changed and nobody is told. Undo and redo make a step's change or its
// inverse like any other change: one the store cannot keep is refused and the history
// stays where it was. So an undo step costs memory in proportion to what it changed.
//   - open, create        a network file shown, with a new history.
//   - addMark, removeMark, editMark, setFixed, importRegister   the register.
//   - addRuns, removeRun, updateRun, setTypedLength            the runs.
//   - setSettings                                              the adjustment's settings.
//   - writeAdjustedHeights  the adjusted heights into the register as a new epoch, the
//                           old epoch kept among the former ones.

#include "content_change.h"
#include "history.h"
#include "network_file.h"
#include "network_lines.h"
#include "network_report.h"
#include "observer_list.h"
#include "run_file.h"
#include "source_text.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace tarquela::network {

// What a change to the network document changed, told once to every observer after
// each command that changed anything.
struct NetworkChange {
    bool opened = false;    // a whole network shown at once (opened or created)
    bool marks = false;     // the register or its former epochs
    bool lines = false;     // the runs, their typed lengths or the typed observations
    bool settings = false;  // the adjustment's settings
    bool undoState = false; // what undo and redo would do, and whether they can
    // The checks and the adjustment were derived again (all but a change of the texts
    // that describe marks, which nothing derived reads).
    bool derived = true;
    // Which rows of the register (content().network.points) and of the runs
    // (content().lines) changed, when `marks` or `lines` says they did; nothing when any
    // may have (a network opened, the runs read again).
    std::optional<RowsTouched> markRows = std::nullopt;
    std::optional<RowsTouched> lineRows = std::nullopt;
    friend bool operator==(const NetworkChange&, const NetworkChange&) = default;
};

class NetworkObserver {
public:
    virtual ~NetworkObserver() = default;
    virtual void networkChanged(const NetworkChange& change) = 0;
};

// A run a shared store offers to become a line: the line's path, and how the surveyor
// knows the run.
struct OfferedRun {
    std::string path;
    std::string name;    // the run's file name
    std::string details; // who published it, its version and when
};

// A network kept where several people work on it at once (the office server,
// office/server_network.h) rather than in one file: besides keeping each change, the
// store gives the network's runs, names them, records each adjustment of the network
// as kept, and, when a change is refused because another changed what it was made
// from, holds the other's change for the document to show.
class SharedNetworkStore : public NetworkStore {
public:
    // The network's runs, by their lines' paths.
    virtual RunLoader runs() = 0;
    // How the surveyor knows the run of line path `path`.
    virtual std::string lineName(const std::string& path) const = 0;
    // Records the adjustment `sections` of `adjusted` (the network as kept), made at
    // `time` and written as `report`, with the versions of its inputs; why not, when it
    // could not be.
    virtual std::optional<ServerFailure> record(const Network& adjusted,
                                              const ReportSections& sections,
                                              const std::string& report,
                                              const std::string& time) = 0;
    // After a refused save: the network as the store now holds it, with the change
    // another made in it, once; nothing when no other's change refused it.
    virtual std::optional<NetworkContent> othersChange() = 0;
    // Every run that may become a line (each run published to the office), or why they
    // cannot be listed.
    virtual std::variant<std::vector<OfferedRun>, ServerFailure> offeredRuns() = 0;
    // Whether a run of the network has been published again since it was given (one
    // look at the store); its runs then give their latest versions.
    virtual bool runsRepublished() = 0;
};

// A field of a mark of the register as the surveyor types it.
enum class MarkField { Name, Height, Sigma, Datum, Epoch, Source, Description };

// A refusal to show, in the program's language; nothing when the command was done (or had nothing
// to do).
using Refusal = std::optional<std::string>;

// What a command says while no network is open.
inline constexpr const char* kNoNetworkOpen =
    TARQUELA_TRANSLATE_NOOP("tarquela", "Abra o cree primero una red.");

class NetworkDocument {
public:
    // The changes undo can go back through; older ones are forgotten.
    static constexpr std::size_t kUndoDepth = 1000;

    // `loadRun` reads the network's run files (tests give runs kept in memory).
    explicit NetworkDocument(RunLoader loadRun = loadRunFile);
    NetworkDocument(const NetworkDocument&) = delete;
    NetworkDocument& operator=(const NetworkDocument&) = delete;

    // Every observer is told of each change, in the order they were added. An observer
    // removes itself before it goes.
    void addObserver(NetworkObserver* observer);
    void removeObserver(NetworkObserver* observer);

    // Shows the network `store` keeps (holding `content`), with a new history.
    // `undeclared` names the marks a GNU Gama file's observations used without declaring
    // them (gama_xml.h), which the report and the window warn of (adjusted as free
    // marks) while this network is shown and they are in its register. A shared store's
    // runs are its own, and it records the adjustment at once.
    void open(std::unique_ptr<NetworkStore> store, NetworkContent content,
              std::vector<std::string> undeclared = {});
    void openShared(std::unique_ptr<SharedNetworkStore> store, NetworkContent content);
    // The network file at `path`, or a new one there holding `content`; refused with the
    // file's failure, the document then as it was.
    std::optional<StoreFailure> openFile(const std::filesystem::path& path);
    std::optional<StoreFailure> createFile(const std::filesystem::path& path,
                                           const NetworkContent& content = {},
                                           std::vector<std::string> undeclared = {});

    bool isOpen() const { return store_ != nullptr; }
    // Whether the network shown is kept by a shared store.
    bool isShared() const { return shared_ != nullptr; }
    // The runs the shared store offers that are not lines yet, or why not.
    std::variant<std::vector<OfferedRun>, ServerFailure> offeredRuns();
    // The network as kept; empty while none is open.
    const NetworkContent& content() const { return content_; }
    const NetworkStore* store() const { return store_.get(); }
    // The runs read into the network to adjust, each run's state beside it.
    const AssembledNetwork& assembled() const { return assembled_; }
    // The checks and the adjustment of the assembled network.
    const ReportSections& sections() const { return sections_; }
    // The whole report as printed (written once per change, when first asked for).
    const std::string& reportText() const;
    // How the surveyor knows line `line`'s run: its file's name, or what a shared store
    // calls it.
    std::string lineName(std::size_t line) const;
    // Why the shared store could not record the adjustment shown; nothing when it did
    // (or the store records none).
    const std::optional<ServerFailure>& unrecorded() const { return unrecorded_; }

    // Reads the runs again (a run file changed on disk) and tells every observer.
    void refresh();
    // Reads the runs again when any run's file changed on disk since they were last read
    // (a commit of the window that books into it, in this program or another; the file
    // replaced, removed or back): one look at each file's header. A shared network's
    // runs are read again when one was published again since (one look at its store),
    // and the adjustment of them recorded. True when it did.
    bool refreshIfChanged();

    // The commands. Each is one change on the history, named for its undo item.
    // A new mark "P<n>" with the first such name free.
    Refusal addMark();
    Refusal removeMark(std::size_t mark);
    // A typed field; heights and σ are read as readings are ("101,2" too), a blank one
    // is unknown. A new name must be free; typed observations follow it.
    Refusal editMark(std::size_t mark, MarkField field, const std::string& text);
    Refusal setFixed(std::size_t mark, bool fixed);
    // Marks from a CSV register (register_csv.h): a known mark takes what the file says
    // of it, a new one is added. `fileName` names the change.
    Refusal importRegister(std::string_view csv, const std::string& fileName);
    // Run files into the network, each with its content's SHA-256; `name` names the
    // change. All or none.
    Refusal addRuns(const std::vector<std::string>& paths, const std::string& name);
    Refusal removeRun(std::size_t line);
    // The run as it now is taken as the network's (its SHA-256 renewed).
    Refusal updateRun(std::size_t line);
    // The length of a section without sight distances, as typed in km (blank: none). The
    // section is the assembled network's observation `observation`.
    Refusal setTypedLength(std::size_t observation, const std::string& text);
    Refusal setSettings(const AdjustmentSettings& settings);
    Refusal writeAdjustedHeights();

    // Any change: kept, shown and put on the history, named `name`, telling `what`.
    Refusal change(ContentChange change, std::string name, NetworkChange what);

    // The history. Nothing to undo or redo is no refusal. A new change forgets what was
    // undone; opening a network forgets the whole history.
    Refusal undo();
    Refusal redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // What undo and redo would do ("añadir punto P4"); empty when there is nothing.
    std::string undoName() const;
    std::string redoName() const;

    // The local time a new epoch is written with ("2026-12-14 09:10:00"). Tests set a
    // fixed clock.
    void setClock(std::function<std::string()> clock) { clock_ = std::move(clock); }

private:
    // An undo step holds the change, not the network: what it took out and put in.
    struct Step {
        ContentChange change;
        std::string name;
        NetworkChange what;
    };
    // `change` made, kept and shown; the reason when the store cannot (the document
    // then as it was). `what` learns which rows changed and whether all was derived.
    Refusal keep(const ContentChange& change, NetworkChange& what);
    void show(std::unique_ptr<NetworkStore> store, SharedNetworkStore* shared, RunLoader runs,
              NetworkContent content, std::vector<std::string> undeclared);
    void derive();
    // The adjustment shown, given to a shared store to record.
    void record(const std::string& time);
    // Whether `change` only retypes the texts that describe marks (nothing derived reads
    // them): then the derived network takes them without deriving again.
    bool describesOnly(const ContentChange& change) const;
    void notify(const NetworkChange& change);
    Refusal step(bool undo);

    // The runs of a network file (the constructor's), and those of the network shown.
    RunLoader fileRuns_;
    RunLoader loadRun_;
    std::function<std::string()> clock_;
    std::unique_ptr<NetworkStore> store_;
    SharedNetworkStore* shared_ = nullptr; // store_, when it is a shared one
    std::optional<ServerFailure> unrecorded_;
    NetworkContent content_;
    AssembledNetwork assembled_;
    ReportSections sections_;
    mutable std::optional<std::string> report_;
    // The report of the network as it now is is the last adjustment's, kept in content_.
    bool reportKept_ = false;
    // The runs as read from their files (or why they could not be), by path, and each
    // file's stamp from just before it was read.
    std::unordered_map<std::string, std::variant<Run, LineFault>> runs_;
    std::unordered_map<std::string, std::optional<RunFileStamp>> stamps_;
    std::vector<std::string> undeclared_;
    ObserverList<NetworkObserver> observers_;
    History<Step> history_{kUndoDepth};
};

} // namespace tarquela::network
