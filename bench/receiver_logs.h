// Every line of every receiver log in the tree, the work of the NMEA
// benchmarks and of gpsdecode in bench_table.py.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The logs' bytes, logs in name order, each ended by a line end.
inline std::string ReceiverLogs(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> logs;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.path().extension() == ".log") logs.push_back(entry.path());
  std::sort(logs.begin(), logs.end());
  std::string all;
  for (const auto& log : logs) {
    std::ifstream in(log, std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!all.empty() && all.back() != '\n') all += '\n';
  }
  return all;
}
