#pragma once

// A level book session as the surveyor works it in the main window: each command of a
// random session paired with the way the hands do it (keys, paste, a button, a menu
// item, a shortcut, Enter, a pause; for a cell F2, a double-click or typing on it; the
// Delete key on the grid), and now and then one of Archivo's commands that show another
// run. The window must end up showing what the level book shows whichever way was
// taken.

#include "book_commands.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarquela::check {

enum class Way {
    Keys,          // click the box, select its text, type over it key by key; for a cell,
                   // click it and type: the first key opens it
    Paste,         // click the box, select its text, paste over it with Ctrl+V
    Button,        // click Cmdañadir, Cmdborrar, or the mode's option button
    Menu,          // the Edicion menu's item: Añadir, Borrar, Insertar, Eliminar, Deshacer…
    Shortcut,      // Ctrl+A, Ctrl+B, Ctrl+Z or Ctrl+Y pressed where the focus is
    Enter,         // Enter pressed in one of the boxes
    Pause,         // a second without a key: a header or bench mark being typed is given to the run
    F2,            // a cell: click it, F2, type over its text, Enter
    DoubleClick,   // a cell: double-click it, type over its text, Enter
    Escape,        // a cell: F2, type over its text, Esc: nothing reaches the book
    DeleteKey,     // the selected record removed with Delete on the grid
    ShiftShortcut, // redo with Ctrl+Shift+Z
};

// Archivo's commands that show another run in the window.
enum class FileStep {
    None,
    New,    // Nuevo
    Open,   // Abrir: a run the session left, or a file that is no run
    Recent, // an item of Abrir reciente
};

struct WindowStep {
    Command command; // when `file` is None
    Way way = Way::Button;
    FileStep file = FileStep::None;
    unsigned pick = 0; // which run Abrir or Abrir reciente takes, among those there are
};

// About `count` steps: the commands of CommandGenerator(seed), each with a way drawn
// from the same seed.
std::vector<WindowStep> windowSession(std::uint64_t seed, std::size_t count);

// One line per step, as describe() writes commands, with the way after it.
std::string describe(const std::vector<WindowStep>& steps);

} // namespace tarquela::check
