#pragma once

// The level book on paper. One function draws it onto any paged device, so that the
// print preview, a printer and a PDF file show the same pages:
//   - the title, the run's header boxes, the bench mark and the day it was levelled;
//     the run's own record (observer, booker, level, staff, weather, notes) when it has
//     one, in short under the running head of every later page too; for an imported
//     run, "Importado de" the file, with its format, line and SHA-256;
//   - the seven columns of the table with every record, the headings repeated on each
//     page and the day of printing and "Página N de M" at the foot; when the run's sights carry distances, each
//     record's "Dist. atrás" and "Dist. adelante" after them;
//   - the totals and the elevation difference as the window shows them, then the
//     arithmetic checks of the height-of-instrument method with their verdicts;
//   - with distances, each set-up's distance balance, carried on, and the line's length;
//   - the closing of the run, "Cierre y compensación": misclosure, tolerance, verdict and
//     every record's computed and adjusted elevations, or why the run is open;
//   - "Correcciones", the log of changes to records already booked, when there are any;
//   - "Observaciones", each record's remark whole, when any record has one;
//   - the profile of the run, with the adjusted elevations beside the computed ones.
// Every number comes from the level book (its cells, its boxes, its run summary, its
// closure): the report only places texts on paper.

class QDate;
class QPagedPaintDevice;

namespace tarquela {

class RunDocument;

// False when nothing could be drawn on the device (a PDF file that cannot be written).
// `printed`: the day it is printed, for the page footers. `bookDigits`: the numbers in
// the field book's digits, as the window shows them, or in the general number text.
bool renderLevelBook(const RunDocument& book, bool bookDigits, QPagedPaintDevice& device,
                     const QDate& printed);

} // namespace tarquela
