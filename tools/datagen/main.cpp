// datagen: writes the client's data set into the directory given.
#include "DataSet.h"
#include "core/DataSetError.h"

#include <chrono>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    // The exit code tells the cases apart: 2 for wrong usage, 1 for a failed run, 0 for success.
    if (argc != 2) {
        std::cerr << "usage: datagen DIRECTORY\n";
        return 2;
    }
    try {
        // A steady clock keeps the duration right when the system time is changed during the run.
        const auto start = std::chrono::steady_clock::now();
        // Construction is inside the try block too, so its exceptions are also reported.
        const datagen::DataSet::Summary summary = datagen::DataSet(argv[1]).generate();
        const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "datagen: " << summary.files << " files, " << summary.bytes << " bytes, " << summary.keys
                  << " keys in " << elapsed << " s\n";
    } catch (const std::exception& error) {
        std::cerr << "datagen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
