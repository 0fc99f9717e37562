#include "window_steps.h"

#include "command_generator.h"

#include <array>
#include <random>

namespace tarquela::check {
namespace {

// Texts longer than this are pasted: typing thousands of keys into a box costs more
// than it tells.
constexpr std::size_t kLongestTyped = 400;

const char* wayName(Way way) {
    switch (way) {
    case Way::Keys:
        return "keys";
    case Way::Paste:
        return "Ctrl+V";
    case Way::Button:
        return "button";
    case Way::Menu:
        return "menu";
    case Way::Shortcut:
        return "shortcut";
    case Way::Enter:
        return "Enter";
    case Way::Pause:
        return "a second's pause";
    case Way::F2:
        return "F2";
    case Way::DoubleClick:
        return "double-click";
    case Way::Escape:
        return "Esc";
    case Way::DeleteKey:
        return "Delete key";
    case Way::ShiftShortcut:
        return "Ctrl+Shift+Z";
    }
    return "?";
}

std::string describeFileStep(const WindowStep& step) {
    switch (step.file) {
    case FileStep::New:
        return "Nuevo";
    case FileStep::Open:
        return "Abrir, run " + std::to_string(step.pick);
    case FileStep::Recent:
        return "Abrir reciente, item " + std::to_string(step.pick);
    case FileStep::None:
        break;
    }
    return "?";
}

// One step in this many is one of Archivo's commands.
constexpr int kFileStepEvery = 60;

} // namespace

std::vector<WindowStep> windowSession(std::uint64_t seed, std::size_t count) {
    std::mt19937_64 random(seed * 0x9E3779B97F4A7C15u + 1);
    const auto below = [&](int bound) {
        return std::uniform_int_distribution<int>(0, bound - 1)(random);
    };
    std::vector<WindowStep> steps;
    for (Command& command : CommandGenerator(seed).session(count)) {
        if (below(kFileStepEvery) == 0) {
            const auto file = std::array{FileStep::New, FileStep::Open, FileStep::Open,
                                         FileStep::Recent, FileStep::Recent}[below(5)];
            const Way way = file != FileStep::Recent && below(2) == 0 ? Way::Shortcut : Way::Menu;
            steps.push_back({Command{}, way, file, static_cast<unsigned>(below(16))});
        }
        Way way = Way::Button;
        switch (command.kind) {
        case Command::Kind::Edit:
            way = std::array{Way::Keys, Way::F2, Way::DoubleClick, Way::Escape}[below(4)];
            break;
        case Command::Kind::Insert:
            way = Way::Menu;
            break;
        case Command::Kind::Remove:
            way = std::array{Way::Menu, Way::DeleteKey}[below(2)];
            break;
        case Command::Kind::Undo:
            way = std::array{Way::Menu, Way::Shortcut}[below(2)];
            break;
        case Command::Kind::Redo:
            way = std::array{Way::Menu, Way::Shortcut, Way::ShiftShortcut}[below(3)];
            break;
        case Command::Kind::Type:
            way = command.text.size() > kLongestTyped || below(10) == 0 ? Way::Paste : Way::Keys;
            break;
        case Command::Kind::Add:
            way = std::array{Way::Button, Way::Menu, Way::Shortcut, Way::Enter}[below(4)];
            break;
        case Command::Kind::Delete:
            way = std::array{Way::Button, Way::Menu, Way::Shortcut}[below(3)];
            break;
        case Command::Kind::Commit:
            way = Way::Pause;
            break;
        case Command::Kind::TurningPointMode:
        case Command::Kind::IntermediateMode:
            break;
        case Command::Kind::BookDigits:
            way = Way::Menu;
            break;
        }
        steps.push_back({std::move(command), way});
    }
    return steps;
}

std::string describe(const std::vector<WindowStep>& steps) {
    std::string out;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const WindowStep& step = steps[i];
        out += "  " + std::to_string(i + 1) + ". " +
               (step.file != FileStep::None ? describeFileStep(step)
                : step.way == Way::Pause    ? std::string("pause")
                                            : describe(step.command)) +
               " (" + wayName(step.way) + ")\n";
    }
    return out;
}

} // namespace tarquela::check
