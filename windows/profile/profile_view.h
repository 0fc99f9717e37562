#pragma once

// The profile of the run as the book grows, under the grid (Ver › Perfil): drawn by the
// same drawing as the printed book's profile, against the distance along the line when
// the run has its sight distances, else against the record number. It follows the run
// document's one change event (a booking, a correction, an undo, another run opened),
// rings in red the records whose set-up fails the run's standard, marks the record
// selected in the grid, and tells which record was clicked. While hidden it does no work:
// a change only marks it stale, to be drawn when it is shown.

#include <QPointF>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace tarquela {

class DocumentEvents;
class RunDocument;

class ProfileView : public QWidget {
    Q_OBJECT

public:
    explicit ProfileView(DocumentEvents& events, QWidget* parent = nullptr);
    ~ProfileView() override;
    Q_DISABLE_COPY_MOVE(ProfileView)

    // The record selected in the book (an entry of the run), marked on the profile; none
    // when nothing is.
    void setSelectedEntry(std::optional<std::size_t> entry);

    QSize sizeHint() const override;

    // Where each record's point is drawn now, in book order: what the surveyor sees.
    const std::vector<QPointF>& drawnPoints() const { return points_; }

signals:
    // The surveyor clicked the point of this entry of the run.
    void entryClicked(std::size_t entry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What is drawn, derived from the document when it is next drawn after a change.
    struct Drawn;
    const Drawn& drawn();

    RunDocument& document_;
    DocumentEvents& events_;
    std::unique_ptr<Drawn> drawn_;
    std::optional<std::size_t> selected_;
    std::vector<QPointF> points_; // where each record's point was last drawn
};

} // namespace tarquela
