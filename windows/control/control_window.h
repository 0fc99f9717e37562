#pragma once

// Edicion, "Control de calidad": the window `Control`. The surveyor chooses the standard
// the job is run to (cboNorma: none, the presets with their sources, or "Personalizada"
// with its limits typed) and reads every set-up's checks in tblControl, failures first,
// with a line that says how many set-ups fail.
//
// How data flows: the choice changes the run's standard through LevelBook::setStandard,
// so that the run's file keeps it before it is shown (a refusal is shown, and the
// controls go back to what the run holds). The checks are the main window's RunChecker,
// which follows the book after every command; the window is told of each change
// (bookChanged) and shows the checks again once, on the next turn of the event loop, and
// only while it is shown. One window at a time, not modal: the surveyor books on.

#include <QDialog>

#include <QList>

#include <cstdint>
#include <functional>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextBrowser;

namespace tarquela {

// Declared here, not included: moc stops at what they include.
class ControlTableModel;
class LevelBook;
class RunChecker;
enum class Limit : std::uint8_t;
struct StandardSettings;
struct Message;

class ControlWindow : public QDialog {
    Q_OBJECT

public:
    using RefusalBox = void (*)(QWidget* parent, const Message& message);

    ControlWindow(LevelBook& book, const RunChecker& checker, RefusalBox showRefusal,
                  QWidget* parent = nullptr);
    ~ControlWindow() override;
    Q_DISABLE_COPY_MOVE(ControlWindow)

    // Handlers: a standard chosen in the list, a custom limit's box left.
    void cboNorma_Click(int row);
    void txtLimite_LostFocus(Limit limit);

    // The run or its checks have changed.
    void bookChanged();

    // Called after every change the window asks of the book, kept or refused.
    void setAfterChange(std::function<void()> afterChange) {
        afterChange_ = std::move(afterChange);
    }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    QWidget* createStandardGroup();
    QWidget* createLimitsGroup();
    void connectCommands();
    void refreshIfQueued();
    void refresh();
    void showStandard();
    void change(const std::function<void(StandardSettings&)>& edit);

    LevelBook& book_;
    const RunChecker& checker_;
    RefusalBox showRefusal_;
    std::function<void()> afterChange_;
    ControlTableModel* table_ = nullptr;
    QComboBox* cboNorma_ = nullptr;
    QTextBrowser* txtFuente_ = nullptr;
    QList<QLineEdit*> limits_; // in the order of Limit
    QTableView* tblControl_ = nullptr;
    QLabel* lblResumen_ = nullptr;
    QPushButton* cmdCerrar_ = nullptr;
    bool refreshQueued_ = false;
};

} // namespace tarquela
