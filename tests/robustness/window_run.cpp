#include "window_run.h"

#include "main_window/main_window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace tarquela::check {
namespace {

constexpr std::array<const char*, kBoxCount> kBoxNames = {
    "TPunto", "TVAT", "VAD", "TXTPUNTO", "TXTVI", "TXTCota", "Text1_0", "Text1_1", "Text1_2"};

std::optional<Failure> fail(std::string check, std::string detail) {
    return Failure{std::move(check), std::move(detail)};
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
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

WindowRun::WindowRun() : window_(std::make_unique<MainWindow>(book_)) {
    dropRefusedInputWarnings();
    MainWindow& w = *window_;
    for (int i = 0; i < kBoxCount; ++i) {
        c_.boxes[static_cast<std::size_t>(i)] =
            find<QLineEdit>(w, kBoxNames[static_cast<std::size_t>(i)]);
    }
    c_.txtDesnivel = find<QLineEdit>(w, "txtDesnivel");
    c_.TXTSVATRAS = find<QLineEdit>(w, "TXTSVATRAS");
    c_.TXTSVADEL = find<QLineEdit>(w, "TXTSVADEL");
    c_.Text3 = find<QLineEdit>(w, "Text3");
    c_.NOTALB = find<QLabel>(w, "NOTALB");
    c_.Optcambio = find<QRadioButton>(w, "Optcambio");
    c_.optVI = find<QRadioButton>(w, "optVI");
    c_.Cmdañadir = find<QPushButton>(w, "Cmdañadir");
    c_.Cmdborrar = find<QPushButton>(w, "Cmdborrar");
    c_.añadir = find<QAction>(w, "añadir");
    c_.Borrar = find<QAction>(w, "Borrar");
    c_.insertar = find<QAction>(w, "insertar");
    c_.eliminar = find<QAction>(w, "eliminar");
    c_.deshacer = find<QAction>(w, "deshacer");
    c_.rehacer = find<QAction>(w, "rehacer");
    c_.view = find<QTableView>(w, "Tarqcuadri");
    c_.grid = c_.view ? c_.view->model() : nullptr;

    // A refusal is modal: whoever opened it waits until it is closed, so it is closed
    // from a timer, which runs inside the box's own event loop.
    closer_.callOnTimeout(&w, [this] { closeMessageBoxes(); });
    closer_.start(1);
    w.show();
    if (!QTest::qWaitForWindowActive(&w)) {
        startFailure_ = Failure{"window", "the main window did not become active"};
    }
    const auto controls =
        std::make_tuple(c_.txtDesnivel, c_.TXTSVATRAS, c_.TXTSVADEL, c_.Text3, c_.NOTALB,
                        c_.Optcambio, c_.optVI, c_.Cmdañadir, c_.Cmdborrar, c_.añadir, c_.Borrar,
                        c_.insertar, c_.eliminar, c_.deshacer, c_.rehacer, c_.grid);
    const bool allFound =
        std::apply([](auto*... control) { return ((control != nullptr) && ...); }, controls) &&
        std::all_of(c_.boxes.begin(), c_.boxes.end(), [](QLineEdit* b) { return b != nullptr; });
    if (!allFound) {
        startFailure_ = Failure{"window", "a control was not found by its name"};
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
    const Command& command = step.command;
    switch (command.kind) {
    case Command::Kind::Type:
        return type(command.box, command.text, step.way);
    case Command::Kind::Add:
        return add(step.way);
    case Command::Kind::Delete:
        return remove(step.way);
    case Command::Kind::TurningPointMode:
        QTest::mouseClick(c_.Optcambio, Qt::LeftButton);
        return reached(command);
    case Command::Kind::IntermediateMode:
        QTest::mouseClick(c_.optVI, Qt::LeftButton);
        return reached(command);
    case Command::Kind::Edit:
        return edit(command, step.way);
    case Command::Kind::Insert:
    case Command::Kind::Remove:
        return insertOrRemove(command, step.way);
    case Command::Kind::Undo:
    case Command::Kind::Redo:
        return undoOrRedo(command, step.way);
    case Command::Kind::CommitBenchMark:
        return std::nullopt; // the window gives the bench mark with the next entry
    }
    return std::nullopt;
}

bool WindowRun::clickCell(int record, int column) {
    const QModelIndex cell = c_.grid->index(record - 1, column);
    if (!cell.isValid()) {
        return false;
    }
    c_.view->scrollTo(cell);
    QTest::mouseClick(c_.view->viewport(), Qt::LeftButton, {}, c_.view->visualRect(cell).center());
    return true;
}

QLineEdit* WindowRun::cellEditor() const {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && editor->parentWidget() == c_.view->viewport() ? editor : nullptr;
}

std::optional<Failure> WindowRun::edit(const Command& command, Way way) {
    if (!clickCell(command.record, command.column)) {
        return std::nullopt; // no such cell to click: nothing reaches the book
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
    if (!clickCell(command.record, LevelTable::Point)) {
        return std::nullopt;
    }
    if (command.kind == Command::Kind::Insert) {
        c_.insertar->trigger();
    } else if (way == Way::DeleteKey) {
        QTest::keyClick(c_.view, Qt::Key_Delete);
    } else {
        c_.eliminar->trigger();
    }
    return reached(command);
}

std::optional<Failure> WindowRun::undoOrRedo(const Command& command, Way way) {
    const bool undo = command.kind == Command::Kind::Undo;
    // With nothing of the run to undo or redo the item is greyed, and the keys are the
    // focused box's own: its typing is undone or redone.
    QLineEdit* box =
        (undo ? c_.deshacer : c_.rehacer)->isEnabled() || way == Way::Menu ? nullptr : focusedBox();
    const QString boxText = box ? box->text() : QString();
    if (way == Way::Menu) {
        (undo ? c_.deshacer : c_.rehacer)->trigger();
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
    QTest::mouseClick(target, Qt::LeftButton);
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
        c_.añadir->trigger();
        break;
    case Way::Shortcut:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        break;
    case Way::Enter: {
        // In the box being typed into, or else in the bench mark's, which is always open.
        QLineEdit* box =
            focusedBox() ? focusedBox() : c_.boxes[static_cast<std::size_t>(Box::TXTCota)];
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Return);
        break;
    }
    default:
        QTest::mouseClick(c_.Cmdañadir, Qt::LeftButton);
        break;
    }
    return reached(Command::of(Command::Kind::Add));
}

std::optional<Failure> WindowRun::remove(Way way) {
    switch (way) {
    case Way::Menu:
        c_.Borrar->trigger();
        break;
    case Way::Shortcut:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
        break;
    default:
        QTest::mouseClick(c_.Cmdborrar, Qt::LeftButton);
        break;
    }
    return reached(Command::of(Command::Kind::Delete));
}

std::optional<Failure> WindowRun::reached(const Command& command) {
    if (!seen_.empty()) {
        // A window manager hands the activation back to the window when its message
        // box closes; the offscreen platform leaves that to the program.
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get())) {
            return fail("window", "the main window did not become active again");
        }
    }
    auto failure = model_.apply(command);
    if (command.kind == Command::Kind::Add && !failure) {
        ++(model_.lastRefusal() ? reach_.refused : reach_.booked);
    }
    if (!failure) {
        failure = checkMessages();
    }
    if (!failure) {
        failure = compareView();
    }
    return failure;
}

std::optional<Failure> WindowRun::checkMessages() {
    const std::vector<SeenBox> seen = std::move(seen_);
    seen_.clear();
    const std::optional<Message>& refusal = model_.lastRefusal();
    if (!refusal) {
        if (!seen.empty()) {
            return fail("message box", "the window said " + quoted(seen.front().text) +
                                           " where the book refused nothing");
        }
        return std::nullopt;
    }
    if (seen.size() != 1) {
        return fail("refusal shown", std::to_string(seen.size()) +
                                         " message boxes for the refusal " + quoted(refusal->text));
    }
    const SeenBox& box = seen.front();
    if (box.objectName != "refusal" || box.text != refusal->text || box.title != refusal->title) {
        return fail("refusal shown", "the box " + quoted(box.objectName) + " said " +
                                         quoted(box.text) + " titled " + quoted(box.title) +
                                         ", the book " + quoted(refusal->text) + " titled " +
                                         quoted(refusal->title));
    }
    return std::nullopt;
}

std::optional<Failure> WindowRun::compareView() const {
    const EntryPanel& panel = model_.book().panel();
    for (int i = 0; i < kBoxCount; ++i) {
        const QLineEdit& box = *c_.boxes[static_cast<std::size_t>(i)];
        const TextBox& field = boxIn(panel, static_cast<Box>(i));
        const std::string name = kBoxNames[static_cast<std::size_t>(i)];
        if (box.text().toStdString() != field.text) {
            return fail("box shown", name + " shows " + quoted(box.text().toStdString()) +
                                         ", the book " + quoted(field.text));
        }
        if (box.isEnabled() != field.enabled) {
            return fail("box enabled shown",
                        name + (box.isEnabled() ? " is open" : " is closed") + " to typing");
        }
    }
    for (const auto& [box, field] :
         {std::pair{c_.txtDesnivel, &panel.txtDesnivel},
          std::pair{c_.TXTSVATRAS, &panel.TXTSVATRAS}, std::pair{c_.TXTSVADEL, &panel.TXTSVADEL},
          std::pair{c_.Text3, &panel.Text3}}) {
        if (box->text().toStdString() != field->text) {
            return fail("result shown", box->objectName().toStdString() + " shows " +
                                            quoted(box->text().toStdString()) + ", the book " +
                                            quoted(field->text));
        }
    }
    if (c_.NOTALB->text().toStdString() != panel.NOTALB) {
        return fail("caption shown", "NOTALB shows " + quoted(c_.NOTALB->text().toStdString()) +
                                         ", the book " + quoted(panel.NOTALB));
    }
    const bool turningPoint = panel.mode == EntryMode::TurningPoint;
    if (c_.Optcambio->isChecked() != turningPoint || c_.optVI->isChecked() == turningPoint) {
        return fail("mode shown", "the option buttons do not show the book's mode");
    }

    const LevelTable& table = model_.book().table();
    if (c_.grid->rowCount() != table.rowCount() - 1 ||
        c_.grid->columnCount() != LevelTable::kColumns) {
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
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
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
