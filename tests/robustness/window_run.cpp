#include "window_run.h"
#include "shown_book.h"

#include "file_system.h"
#include "main_window/main_window.h"
#include "run_file.h"
#include "run_keeper.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace tarquela::check {
namespace {

// Long enough that the window never gives a box's text to the run on its own: the run
// makes the pause itself (pause()), so the reference knows when it happened.
constexpr int kNeverMs = 24 * 60 * 60 * 1000;

constexpr std::size_t kRecentRuns = 8;

// Runs equal but for the clock time of their corrections: the window's book and the
// reference's log the same correction a moment apart.
bool sameRun(const Run& a, const Run& b) {
    const auto sameLog = [](const Correction& x, const Correction& y) {
        Correction timed = y;
        timed.time = x.time;
        return x == timed;
    };
    return a.header == b.header && a.benchMark == b.benchMark && a.entries == b.entries &&
           std::equal(a.corrections.begin(), a.corrections.end(), b.corrections.begin(),
                      b.corrections.end(), sameLog);
}

constexpr std::array<const char*, kBoxCount> kBoxNames = {
    "TPunto", "TVAT", "VAD", "TXTPUNTO", "TXTVI", "TXTCota", "Text1_0", "Text1_1", "Text1_2"};

std::optional<Failure> fail(std::string check, std::string detail) {
    return Failure{std::move(check), std::move(detail)};
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A path in UTF-8 and in one spelling, so that one file is one file to the comparisons:
// Windows takes "/" and "\" alike between names, and the window may hand back a file
// in either, as it was reached.
std::string oneSpelling(const std::filesystem::path& path) {
    return utf8Path(path.lexically_normal());
}

std::string oneSpelling(const QString& path) {
    return oneSpelling(std::filesystem::path(path.toStdU16String()));
}

// Characters QTest::keyClicks types with their own key: printable ASCII.
bool typedByKeyClicks(char32_t code) {
    return code >= 0x20 && code < 0x7f;
}

// Keys and clicks sent to a disabled box, or keys a box has no use for, are refused
// by design here, and Qt Test warns of each one; the offscreen platform warns of each
// message box. Thousands of those lines would bury a failure's report.
void dropRefusedInputWarnings() {
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                (message.startsWith(QLatin1String("Keyboard event not accepted")) ||
                 message.startsWith(QLatin1String("Mouse event")) ||
                 message.contains(QLatin1String("propagateSizeHints")))) {
                return;
            }
            if (previous) {
                previous(type, context, message);
            }
        });
}

template <class Widget> Widget* find(QObject& parent, const char* name) {
    return parent.findChild<Widget*>(QString::fromUtf8(name));
}

} // namespace

WindowRun::WindowRun() : window_(std::make_unique<MainWindow>()) {
    dropRefusedInputWarnings();
    MainWindow& w = *window_;
    for (int i = 0; i < kBoxCount; ++i) {
        c_.boxes[static_cast<std::size_t>(i)] =
            find<QLineEdit>(w, kBoxNames[static_cast<std::size_t>(i)]);
    }
    c_.differenceBox = find<QLineEdit>(w, "txtDesnivel");
    c_.backsightTotal = find<QLineEdit>(w, "TXTSVATRAS");
    c_.foresightTotal = find<QLineEdit>(w, "TXTSVADEL");
    c_.nextRecordCaption = find<QLabel>(w, "NOTALB");
    c_.turningPointOption = find<QRadioButton>(w, "Optcambio");
    c_.intermediateOption = find<QRadioButton>(w, "optVI");
    c_.addButton = find<QPushButton>(w, "Cmdañadir");
    c_.deleteButton = find<QPushButton>(w, "Cmdborrar");
    c_.addEntry = find<QAction>(w, "añadir");
    c_.deleteLast = find<QAction>(w, "Borrar");
    c_.newRun = find<QAction>(w, "nuevo");
    c_.openRun = find<QAction>(w, "abrir");
    c_.recentRuns = find<QMenu>(w, "recientes");
    c_.runBoxTimer = find<QTimer>(w, "runBoxTimer");
    c_.insertRecord = find<QAction>(w, "insertar");
    c_.removeRecord = find<QAction>(w, "eliminar");
    c_.undo = find<QAction>(w, "deshacer");
    c_.redo = find<QAction>(w, "rehacer");
    c_.bookDigits = find<QAction>(w, "cifrasLibro");
    c_.view = find<QTableView>(w, "Tarqcuadri");
    c_.grid = c_.view ? c_.view->model() : nullptr;
    if (c_.runBoxTimer) {
        c_.runBoxTimer->setInterval(kNeverMs);
    }
    w.setFileChooser({[this](QWidget*, const QString&) {
                          return QString::fromStdString(std::exchange(toOpen_, {}));
                      },
                      [](QWidget*, const QString&) { return QString(); },
                      [](QWidget*, const QString&) { return QString(); }});
    notARun_ = scratch_.filePath(QStringLiteral("no es libreta.tarquela")).toStdString();
    std::ofstream(notARun_) << "Punto;Cota\n";

    // A refusal is modal: whoever opened it waits until it is closed, so it is closed
    // from a timer, which runs inside the box's own event loop.
    closer_.callOnTimeout(&w, [this] { closeMessageBoxes(); });
    closer_.start(1);
    w.show();
    if (!QTest::qWaitForWindowActive(&w)) {
        startFailure_ = Failure{"window", "the main window did not become active"};
    }
    lastFocus_ = w.focusWidget();
    const auto controls = std::make_tuple(
        c_.differenceBox, c_.backsightTotal, c_.foresightTotal, c_.nextRecordCaption,
        c_.turningPointOption, c_.intermediateOption, c_.addButton, c_.deleteButton, c_.addEntry,
        c_.deleteLast, c_.newRun, c_.openRun, c_.recentRuns, c_.runBoxTimer, c_.insertRecord,
        c_.removeRecord, c_.undo, c_.redo, c_.bookDigits, c_.view, c_.grid);
    const bool allFound =
        std::apply([](auto*... control) { return ((control != nullptr) && ...); }, controls) &&
        std::all_of(c_.boxes.begin(), c_.boxes.end(), [](QLineEdit* b) { return b != nullptr; });
    if (!allFound) {
        startFailure_ = Failure{"window", "a control was not found by its name"};
    }
    if (!startFailure_) {
        // The window starts showing numbers as the surveyor's setting says.
        startFailure_ = model_.apply(Command::bookDigits(c_.bookDigits->isChecked()));
    }
    if (!startFailure_) {
        startFailure_ = compareView();
    }
}

WindowRun::~WindowRun() = default;

std::optional<Failure> WindowRun::apply(const WindowStep& step) {
    if (startFailure_) {
        return startFailure_;
    }
    if (step.file != FileStep::None) {
        return fileStep(step);
    }
    const Command& command = step.command;
    switch (command.kind) {
    case Command::Kind::Type:
        return type(command.box, command.text, step.way);
    case Command::Kind::Add:
        return add(step.way);
    case Command::Kind::Delete:
        return remove(step.way);
    case Command::Kind::TurningPointMode:
        return click(c_.turningPointOption, {command});
    case Command::Kind::IntermediateMode:
        return click(c_.intermediateOption, {command});
    case Command::Kind::Commit:
        return pause();
    case Command::Kind::Edit:
        return edit(command, step.way);
    case Command::Kind::Insert:
    case Command::Kind::Remove:
        return insertOrRemove(command, step.way);
    case Command::Kind::Undo:
    case Command::Kind::Redo:
        return undoOrRedo(command, step.way);
    case Command::Kind::BookDigits:
        return showBookDigits(command);
    }
    return std::nullopt;
}

std::optional<Failure> WindowRun::click(QWidget* control, const std::vector<Command>& commands) {
    QTest::mousePress(control, Qt::LeftButton);
    if (auto failure = settle({})) {
        return failure;
    }
    // A refusal of the box the press took the focus from came between press and
    // release: the button let go of the press, and the click does nothing more.
    const bool interrupted = refusalsShown_ > 0;
    QTest::mouseRelease(control, Qt::LeftButton);
    return settle(interrupted ? std::vector<Command>{} : commands);
}

std::optional<Failure> WindowRun::showBookDigits(const Command& command) {
    // Ver, Cifras del libro: chosen from the menu when it is not already as asked.
    if (c_.bookDigits->isChecked() != (command.record != 0)) {
        c_.bookDigits->trigger();
    }
    return settle({command});
}

std::optional<Failure> WindowRun::pause() {
    if (!c_.runBoxTimer->isActive()) {
        return std::nullopt; // nothing typed since: a pause gives the run nothing
    }
    c_.runBoxTimer->start(0);
    QTest::qWait(1);
    c_.runBoxTimer->setInterval(kNeverMs);
    if (c_.runBoxTimer->isActive()) {
        return fail("pause", "the window did not give the run the boxes' texts");
    }
    std::vector<Message> said;
    if (auto failure = commitRunBoxes(said)) {
        return failure;
    }
    return settle({}, said);
}

std::optional<Failure> WindowRun::commitRunBoxes(std::vector<Message>& said) {
    for (Box box : kRunBoxes) {
        const auto given = model_.book().run().corrections.size();
        const Run before = model_.book().run();
        if (auto failure = model_.apply(Command::commit(box))) {
            return failure;
        }
        if (model_.lastRefusal()) {
            said.push_back(*model_.lastRefusal());
        }
        reach_.runsGiven += model_.book().run().header != before.header ||
                                    model_.book().run().benchMark != before.benchMark ||
                                    model_.book().run().corrections.size() != given
                                ? 1
                                : 0;
    }
    return std::nullopt;
}

bool WindowRun::clickCell(int record, int column, std::optional<Failure>& failure) {
    const QModelIndex cell = c_.grid->index(record - 1, column);
    if (!cell.isValid()) {
        return false;
    }
    c_.view->scrollTo(cell);
    const QPoint at = c_.view->visualRect(cell).center();
    QTest::mousePress(c_.view->viewport(), Qt::LeftButton, {}, at);
    failure = settle({});
    // A refusal of the box the press took the focus from: the hands stop there.
    const bool interrupted = failure || refusalsShown_ > 0;
    QTest::mouseRelease(c_.view->viewport(), Qt::LeftButton, {}, at);
    return !interrupted;
}

QLineEdit* WindowRun::cellEditor() const {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && editor->parentWidget() == c_.view->viewport() ? editor : nullptr;
}

std::optional<Failure> WindowRun::edit(const Command& command, Way way) {
    std::optional<Failure> failure;
    if (!clickCell(command.record, command.column, failure)) {
        return failure; // no such cell to click, or the click went no further
    }
    const QModelIndex cell = c_.grid->index(command.record - 1, command.column);
    const QString text = QString::fromStdString(command.text);
    const bool typable = !text.isEmpty() && text.size() <= 400 &&
                         std::all_of(text.begin(), text.end(),
                                     [](QChar c) { return typedByKeyClicks(c.unicode()); });
    // Typing on the cell opens it with the first key; F2 and a double-click open it
    // with its text, which is then typed or pasted over.
    bool overType = true;
    const QChar first = text.isEmpty() ? QChar() : text.front();
    const bool firstKeyOpens = first.isLetterOrNumber() || QStringLiteral(".,-+").contains(first);
    if (way == Way::Keys && typable && firstKeyOpens) {
        QTest::keyClick(c_.view, text.front().toLatin1());
        overType = false;
    } else if (way == Way::DoubleClick) {
        QTest::mouseDClick(c_.view->viewport(), Qt::LeftButton, {},
                           c_.view->visualRect(cell).center());
    } else {
        QTest::keyClick(c_.view, Qt::Key_F2);
    }
    QLineEdit* editor = cellEditor();
    const bool editable = c_.grid->flags(cell).testFlag(Qt::ItemIsEditable);
    if (!editor) {
        if (editable) {
            return fail("cell editor", "no editor opened on " + describe(command));
        }
        ++reach_.cellsReadOnly;
        return compareView();
    }
    if (!editable) {
        return fail("read-only cell", "an editor opened on " + describe(command));
    }
    if (overType) {
        editor->selectAll();
        if (typable) {
            QTest::keyClicks(editor, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        }
    } else {
        QTest::keyClicks(editor, text.mid(1));
    }
    const std::string held = editor->text().toStdString();
    // The view commits from its event loop once the editor has had the key.
    QTest::keyClick(editor, way == Way::Escape ? Qt::Key_Escape : Qt::Key_Return);
    if (!QTest::qWaitFor([this] { return cellEditor() == nullptr; }, 5000)) {
        return fail("cell editor", "the editor stayed open after " + describe(command));
    }
    if (way == Way::Escape) {
        ++reach_.cellsCancelled;
        return compareView();
    }
    ++reach_.cellsEdited;
    return reached(Command::edit(command.record, command.column, held));
}

std::optional<Failure> WindowRun::insertOrRemove(const Command& command, Way way) {
    // The record is chosen in the grid; the pending row is one too.
    std::optional<Failure> failure;
    if (!clickCell(command.record, LevelTable::Point, failure)) {
        return failure;
    }
    if (command.kind == Command::Kind::Insert) {
        c_.insertRecord->trigger();
    } else if (way == Way::DeleteKey) {
        QTest::keyClick(c_.view, Qt::Key_Delete);
    } else {
        c_.removeRecord->trigger();
    }
    return reached(command);
}

std::optional<Failure> WindowRun::undoOrRedo(const Command& command, Way way) {
    const bool undo = command.kind == Command::Kind::Undo;
    // With nothing of the run to undo or redo the item is greyed, and the keys are the
    // focused box's own: its typing is undone or redone.
    QLineEdit* box =
        (undo ? c_.undo : c_.redo)->isEnabled() || way == Way::Menu ? nullptr : focusedBox();
    const QString boxText = box ? box->text() : QString();
    if (way == Way::Menu) {
        (undo ? c_.undo : c_.redo)->trigger();
    } else {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
        const Qt::KeyboardModifiers modifiers = way == Way::ShiftShortcut
                                                    ? Qt::ControlModifier | Qt::ShiftModifier
                                                    : Qt::ControlModifier;
        QTest::keyClick(focus, undo || way == Way::ShiftShortcut ? Qt::Key_Z : Qt::Key_Y,
                        modifiers);
    }
    if (box && box->text() != boxText) {
        if (auto failure = typed(box)) {
            return failure;
        }
    }
    const std::uint64_t changes = model_.book().changeCount();
    auto failure = reached(command);
    reach_.undone += model_.book().changeCount() != changes ? 1 : 0;
    return failure;
}

std::optional<Failure> WindowRun::type(Box box, const std::string& text, Way way) {
    QLineEdit* target = c_.boxes[static_cast<std::size_t>(box)];
    QTest::mousePress(target, Qt::LeftButton);
    if (auto failure = settle({})) {
        return failure;
    }
    QTest::mouseRelease(target, Qt::LeftButton);
    if (QApplication::focusWidget() != target) {
        if (target->isEnabled()) {
            return fail("box focus", std::string(kBoxNames[static_cast<std::size_t>(box)]) +
                                         " is enabled but a click left it without the focus");
        }
        ++reach_.closedToTyping;
        return typed(target); // a disabled box takes no keys: the book sees no change
    }
    // Select the whole text and delete it, so that what comes next replaces it.
    QTest::keyClick(target, Qt::Key_End);
    QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    const QString keys = QString::fromStdString(text);
    std::optional<Failure> failure;
    if (way == Way::Paste) {
        QGuiApplication::clipboard()->setText(keys);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        failure = typed(target);
    } else {
        failure = typeKeys(target, keys);
    }
    ++(target->text() == keys ? reach_.typedAsMeant : reach_.typedChanged);
    return failure;
}

std::optional<Failure> WindowRun::typeKeys(QLineEdit* into, const QString& text) {
    QString run; // printable characters not yet typed
    const auto flush = [&] {
        if (!run.isEmpty()) {
            QTest::keyClicks(into, run);
            run.clear();
        }
    };
    for (const char32_t code : text.toUcs4()) {
        if (typedByKeyClicks(code)) {
            run.append(QChar(code));
            continue;
        }
        flush();
        if (code == '\n' || code == '\r' || code == '\t') {
            // Enter books the entry, Tab goes on to the next control; the keys after
            // either go to the box that has the focus then, if any.
            if (auto failure = typed(into)) {
                return failure;
            }
            if (code == '\t') {
                QTest::keyClick(into, Qt::Key_Tab);
                if (auto failure = settle({})) {
                    return failure;
                }
            } else {
                QTest::keyClick(into, Qt::Key_Return);
                if (auto failure = reached(Command::of(Command::Kind::Add))) {
                    return failure;
                }
            }
            into = focusedBox();
            if (!into) {
                return std::nullopt; // the focus left the boxes: the surveyor stops typing
            }
        } else if (code == '\b') {
            QTest::keyClick(into, Qt::Key_Backspace);
        } else if (code == 0x7f) {
            QTest::keyClick(into, Qt::Key_Delete);
        } else {
            // Any other character arrives with the key a keyboard gives it (ñ on a Spanish
            // keyboard is Key_Ntilde, the character's capital); a control character has
            // no key of its own.
            const auto key =
                code < 0x20 ? Qt::Key_unknown : static_cast<Qt::Key>(QChar::toUpper(code));
            QTest::sendKeyEvent(QTest::Click, into, key, QString::fromUcs4(&code, 1),
                                Qt::NoModifier);
        }
    }
    flush();
    return typed(into);
}

std::optional<Failure> WindowRun::typed(QLineEdit* box) {
    const auto found = std::find(c_.boxes.begin(), c_.boxes.end(), box);
    const auto which = static_cast<Box>(found - c_.boxes.begin());
    return reached(Command::type(which, box->text().toStdString()));
}

std::optional<Failure> WindowRun::add(Way way) {
    switch (way) {
    case Way::Menu:
        c_.addEntry->trigger();
        break;
    case Way::Shortcut:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        break;
    case Way::Enter: {
        // In the box being typed into, or else in the bench mark's, which is always open.
        QLineEdit* box =
            focusedBox() ? focusedBox() : c_.boxes[static_cast<std::size_t>(Box::BenchMark)];
        if (auto failure = click(box, {})) {
            return failure;
        }
        QTest::keyClick(box, Qt::Key_Return);
        break;
    }
    default:
        return click(c_.addButton, {Command::of(Command::Kind::Add)});
    }
    return reached(Command::of(Command::Kind::Add));
}

std::optional<Failure> WindowRun::remove(Way way) {
    switch (way) {
    case Way::Menu:
        c_.deleteLast->trigger();
        break;
    case Way::Shortcut:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
        break;
    default:
        return click(c_.deleteButton, {Command::of(Command::Kind::Delete)});
    }
    return reached(Command::of(Command::Kind::Delete));
}

std::optional<Failure> WindowRun::settle(std::vector<Command> commands,
                                         const std::vector<Message>& alsoSaid) {
    // A refusal of a box's text that the focus left is shown once the focus has moved.
    QCoreApplication::processEvents();
    if (!seen_.empty()) {
        // A window manager hands the activation back to the window when its message
        // box closes; the offscreen platform leaves that to the program.
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get())) {
            return fail("window", "the main window did not become active again");
        }
    }
    QWidget* focus = window_->focusWidget();
    if (focus != lastFocus_) {
        const auto left = std::find(c_.boxes.begin(), c_.boxes.end(), lastFocus_);
        const auto box = static_cast<Box>(left - c_.boxes.begin());
        if (left != c_.boxes.end() &&
            std::find(kRunBoxes.begin(), kRunBoxes.end(), box) != kRunBoxes.end()) {
            commands.push_back(Command::commit(box));
        }
        lastFocus_ = focus;
    }
    std::vector<Message> said;
    for (const Command& command : commands) {
        const Run before = model_.book().run();
        if (auto failure = model_.apply(command)) {
            return failure;
        }
        if (model_.lastRefusal()) {
            said.push_back(*model_.lastRefusal());
        }
        if (command.kind == Command::Kind::Add) {
            ++(model_.lastRefusal() ? reach_.refused : reach_.booked);
        }
        if (command.kind == Command::Kind::Commit &&
            (model_.book().run().header != before.header ||
             model_.book().run().benchMark != before.benchMark)) {
            ++reach_.runsGiven;
        }
    }
    said.insert(said.end(), alsoSaid.begin(), alsoSaid.end());
    refusalsShown_ = said.size();
    if (auto failure = checkMessages(said)) {
        return failure;
    }
    noteShown();
    return compareView();
}

std::optional<Failure> WindowRun::checkMessages(const std::vector<Message>& expected) {
    const std::vector<SeenBox> seen = std::move(seen_);
    seen_.clear();
    if (seen.size() != expected.size()) {
        return fail("refusal shown",
                    std::to_string(seen.size()) + " message boxes (the first " +
                        quoted(seen.empty() ? std::string() : seen.front().text) + ") where " +
                        std::to_string(expected.size()) + " refusals were expected (the first " +
                        quoted(expected.empty() ? std::string() : expected.front().text) + ")");
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const SeenBox& box = seen[i];
        const Message& refusal = expected[i];
        if (box.objectName != "refusal" || box.text != refusal.text || box.title != refusal.title) {
            return fail("refusal shown", "the box " + quoted(box.objectName) + " said " +
                                             quoted(box.text) + " titled " + quoted(box.title) +
                                             ", the book " + quoted(refusal.text) + " titled " +
                                             quoted(refusal.title));
        }
    }
    return std::nullopt;
}

std::optional<Failure> WindowRun::fileStep(const WindowStep& step) {
    // A new run without a file would get one from the texts the command gives it first,
    // and lose it at once to the run shown next: the pause shows its name first.
    if (shownFile().empty()) {
        if (auto failure = pause()) {
            return failure;
        }
    }
    const std::string before = shownFile();
    // What the hands do, what the window must show after it (the run of `chosen`, its
    // file's path; a new run: none), and what it must say.
    std::function<void()> act;
    bool switched = false;
    std::string chosen = before;
    std::vector<Message> said;
    switch (step.file) {
    case FileStep::New:
        switched = true;
        chosen.clear();
        act = [this, &step] {
            if (step.way == Way::Shortcut) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
            } else {
                c_.newRun->trigger();
            }
        };
        break;
    case FileStep::Open: {
        // A run the window let go, or now and then a file that is no run.
        std::vector<std::string> runs{notARun_};
        for (const auto& [path, run] : runs_) {
            if (path != before) {
                runs.push_back(path);
            }
        }
        toOpen_ = runs[step.pick % runs.size()];
        switched = toOpen_ != notARun_;
        chosen = switched ? toOpen_ : before;
        act = [this, &step] {
            if (step.way == Way::Shortcut) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
            } else {
                c_.openRun->trigger();
            }
        };
        break;
    }
    case FileStep::Recent: {
        emit c_.recentRuns->aboutToShow();
        const QList<QAction*> items = c_.recentRuns->actions();
        if (items.isEmpty()) {
            return std::nullopt; // nothing to choose from
        }
        QAction* item = items[static_cast<qsizetype>(step.pick) % items.size()];
        chosen = oneSpelling(item->data().toString());
        switched = chosen != before;
        act = [item] { item->trigger(); };
        break;
    }
    case FileStep::None:
        return std::nullopt;
    }

    // Every one of these commands gives the run the boxes' texts first.
    if (auto failure = commitRunBoxes(said)) {
        return failure;
    }
    if (step.file == FileStep::Open && !switched) {
        said.push_back({"«no es libreta.tarquela» no es una libreta de Tarquela o está dañada: no "
                        "es un archivo de Tarquela",
                        "error",
                        {}});
    }
    const ModelCheck::SavedRun kept = model_.saved();
    act();
    if (switched) {
        if (!before.empty()) {
            runs_[before] = kept;
        }
        if (auto failure =
                model_.showRun(chosen.empty() ? ModelCheck::SavedRun{} : runs_.at(chosen))) {
            return failure;
        }
        ++reach_.runsShown;
        // The window moved the focus to the new run's first box; what it left there
        // held the new run's own texts.
        lastFocus_ = window_->focusWidget();
    }
    if (auto failure = settle({}, said)) {
        return failure;
    }
    if (const std::string& expected = chosen; shownFile() != expected) {
        return fail("run shown",
                    "the window shows " + quoted(shownFile()) + ", not " + quoted(expected));
    }
    if (switched && !before.empty() && before != chosen) {
        if (auto failure = checkLetGo(before)) {
            return failure;
        }
    }
    return compareRecent();
}

std::string WindowRun::shownFile() const {
    const RunFile* file = window_->runFile();
    return file ? oneSpelling(file->path()) : std::string();
}

void WindowRun::noteShown() {
    const std::string shown = shownFile();
    if (shown.empty() || shown == lastShown_) {
        return;
    }
    lastShown_ = shown;
    recent_.erase(std::remove(recent_.begin(), recent_.end(), shown), recent_.end());
    recent_.insert(recent_.begin(), shown);
    if (recent_.size() > kRecentRuns) {
        recent_.resize(kRecentRuns);
    }
}

std::optional<Failure> WindowRun::compareRecent() {
    emit c_.recentRuns->aboutToShow();
    std::vector<std::string> listed;
    for (const QAction* item : c_.recentRuns->actions()) {
        listed.push_back(oneSpelling(item->data().toString()));
    }
    if (listed != recent_) {
        return fail("recent runs",
                    "Abrir reciente lists " + std::to_string(listed.size()) + " runs, the first " +
                        quoted(listed.empty() ? std::string() : listed.front()) + "; expected " +
                        std::to_string(recent_.size()) + ", the first " +
                        quoted(recent_.empty() ? std::string() : recent_.front()));
    }
    return std::nullopt;
}

std::optional<Failure> WindowRun::checkLetGo(const std::string& path) const {
    auto opened = RunFile::open(pathFromUtf8(path));
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        return fail("run file",
                    "the run let go at " + quoted(path) + " does not open: " + storeFailureReason(*failure));
    }
    if (!sameRun(std::get<RunFile::Opened>(opened).run, runs_.at(path).run)) {
        return fail("run file", "the file " + quoted(path) + " does not hold the run shown");
    }
    return std::nullopt;
}

std::optional<Failure> WindowRun::compareView() const {
    const FormBoxes& panel = model_.form();
    for (int i = 0; i < kBoxCount; ++i) {
        const QLineEdit& box = *c_.boxes[static_cast<std::size_t>(i)];
        const TextBox& field = boxIn(panel, static_cast<Box>(i));
        const std::string name = kBoxNames[static_cast<std::size_t>(i)];
        // The Cota box writes the run's own elevation to the run's places.
        const Run& run = model_.book().run();
        const std::string expected =
            static_cast<Box>(i) == Box::BenchMark && field.text == run.benchMark
                ? shownBenchMark(run, shownDisplay(model_.book(), model_.bookDigits()))
                : field.text;
        if (box.text().toStdString() != expected) {
            return fail("box shown", name + " shows " + quoted(box.text().toStdString()) +
                                         ", the book " + quoted(expected));
        }
        if (box.isEnabled() != enabledIn(model_.book(), static_cast<Box>(i))) {
            return fail("box enabled shown",
                        name + (box.isEnabled() ? " is open" : " is closed") + " to typing");
        }
    }
    const ResultTexts results =
        resultTexts(model_.book().run(), model_.book().reduction(),
                    shownDisplay(model_.book(), model_.bookDigits()));
    for (const auto& [box, text] : {std::pair{c_.differenceBox, &results.difference},
                                    std::pair{c_.backsightTotal, &results.sumBacksights},
                                    std::pair{c_.foresightTotal, &results.sumForesights}}) {
        if (box->text().toStdString() != *text) {
            return fail("result shown", box->objectName().toStdString() + " shows " +
                                            quoted(box->text().toStdString()) + ", the book " +
                                            quoted(*text));
        }
    }
    if (c_.nextRecordCaption->text().toStdString() != results.nextRecord) {
        return fail("caption shown", "NOTALB shows " +
                                         quoted(c_.nextRecordCaption->text().toStdString()) +
                                         ", the book " + quoted(results.nextRecord));
    }
    const bool turningPoint = model_.book().mode() == EntryMode::TurningPoint;
    if (c_.turningPointOption->isChecked() != turningPoint ||
        c_.intermediateOption->isChecked() == turningPoint) {
        return fail("mode shown", "the option buttons do not show the book's mode");
    }

    const LevelTable table = shownTable(model_.book(), model_.bookDigits());
    if (c_.grid->rowCount() != table.rowCount() - 1 ||
        c_.grid->columnCount() != LevelTable::kColumnsWithCorrection) {
        return fail("grid rows", std::to_string(c_.grid->rowCount()) + " rows in the grid, " +
                                     std::to_string(table.rowCount() - 1) + " in the book");
    }
    for (int row = 1; row < table.rowCount(); ++row) {
        for (int column = 0; column < LevelTable::kColumns; ++column) {
            const std::string shown =
                c_.grid->index(row - 1, column).data().toString().toStdString();
            if (shown != table.cell(row, column)) {
                return fail("grid cell", "row " + std::to_string(row) + ", column " +
                                             std::to_string(column) + " shows " + quoted(shown) +
                                             ", the book " +
                                             quoted(std::string(table.cell(row, column))));
            }
        }
    }
    return std::nullopt;
}

QLineEdit* WindowRun::focusedBox() const {
    QWidget* focus = QApplication::focusWidget();
    const auto found = std::find(c_.boxes.begin(), c_.boxes.end(), focus);
    return found == c_.boxes.end() ? nullptr : *found;
}

void WindowRun::closeMessageBoxes() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal);
        box && box->objectName() == QLatin1String("dudaLectura")) {
        // A reading that looks wrong is booked as typed, as the model books it.
        box->button(QMessageBox::Yes)->click();
    } else if (box) {
        seen_.push_back({box->objectName().toStdString(), box->windowTitle().toStdString(),
                         box->text().toStdString()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        seen_.push_back({dialog->objectName().toStdString(), dialog->windowTitle().toStdString(),
                         "(a dialog)"});
        dialog->reject();
    }
}

std::optional<Finding> firstWindowFailure(const std::vector<WindowStep>& steps,
                                          std::size_t wholeBookEvery, WindowReach* reach) {
    WindowRun run;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto failure = run.apply(steps[i]);
        if (!failure &&
            ((wholeBookEvery != 0 && (i + 1) % wholeBookEvery == 0) || i + 1 == steps.size())) {
            failure = run.checkWholeBook();
        }
        if (failure) {
            return Finding{i, *failure};
        }
    }
    if (reach) {
        *reach = run.reach();
    }
    return std::nullopt;
}

} // namespace tarquela::check
