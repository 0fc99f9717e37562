#pragma once

// Files to import and modal dialogs answered in turn, for the tests of Archivo's
// Importar and Exportar CSV.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace tarquela {

// The bytes of a file under tests/exchange/fixtures/.
inline QByteArray fixtureBytes(const char* name) {
    QFile file(QString::fromUtf8(TARQUELA_EXCHANGE_FIXTURES) + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Answers modal dialogs as they open, in turn: each step names the dialog it expects
// (its objectName) and does in it what the surveyor would, ending with the button that
// closes it. A dialog nobody expected is a failure, and is cancelled.
class DialogScript {
public:
    using Action = std::function<void(QWidget& dialog)>;

    explicit DialogScript(std::vector<std::pair<QString, Action>> steps)
        : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer(); });
        timer_.start(10);
    }

    // Every step was taken.
    bool finished() const { return next_ == steps_.size(); }

private:
    void answer() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            return;
        }
        if (finished() || dialog->objectName() != steps_[next_].first) {
            ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString();
            dialog->close();
            return;
        }
        steps_[next_++].second(*dialog);
    }

    std::vector<std::pair<QString, Action>> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

} // namespace tarquela
