// The window's conversion of a file, without the window: FileConversion from INPUT to OUTPUT
// as the window starts it (--full --windows, each line's format by its count of fields, every
// processor core), polled ten times a second as the window's timer polls it. For
// bench/compare_window_file, which times it beside sjtsk. Not installed.
//
//   convert_file INPUT OUTPUT
#include "window/form/file_conversion.h"

#include <chrono>
#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: convert_file INPUT OUTPUT\n";
        return 2;
    }
    const batch::BatchOptions options =
        trmap::form::FileConversionOptions(trmap::InputSystem::Wgs84, false);
    trmap::form::FileConversion conversion(argv[1], trmap::form::ConversionOutput{argv[2]},
                                           trmap::form::RefusedLinesPath(argv[2]), options,
                                           nullptr);
    while (!conversion.Finished()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const trmap::form::FileConversionOutcome& outcome = conversion.Outcome();
    std::cout << outcome.Converted << " converted, " << outcome.Refused << " refused\n";
    if (outcome.Failure) {
        std::cerr << outcome.Failure->Text() << '\n';
        return 1;
    }
    return 0;
}
