#pragma once

// An angle in seconds of arc; east and north are positive.
using ArcSeconds = double;

// Longitude first, as everywhere in the program.
struct Position {
  ArcSeconds lon;
  ArcSeconds lat;
};
