#pragma once

// A change to the network on the window's undo history: the document before and after,
// each saved to the network file when it comes back (Tiled's way: swap the value).

#include "network/network_window.h"

#include <QUndoCommand>

namespace tarquela {

class NetworkChange : public QUndoCommand {
public:
    // The change has been saved already: the first redo does nothing.
    NetworkChange(NetworkWindow& window, network::NetworkDocument before,
                  network::NetworkDocument after, const QString& text)
        : QUndoCommand(text), window_(window), before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override { window_.restore(before_); }
    void redo() override {
        if (done_) {
            window_.restore(after_);
        }
        done_ = true;
    }

private:
    NetworkWindow& window_;
    network::NetworkDocument before_;
    network::NetworkDocument after_;
    bool done_ = false;
};

} // namespace tarquela
