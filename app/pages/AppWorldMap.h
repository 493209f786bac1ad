// The world map of the about page: a sea, the continents and larger islands
// over it, and the grid of meridians and parallels every 30 degrees.
//
// The outlines are point tables of (x, y) pairs, x the longitude plus 180
// (so 0 to 360) and y the latitude in degrees, each ended by a point whose x
// is negative. Each list of tables is ended by a null.
#pragma once

class GRFrameGroup;
class GRGroup;

extern const double* const appWorldSea[];
extern const double* const appWorldLand[];
extern const double* const appWorldGrid[];

// A frame group at (0, 0) in the parent in the property "DIMBLUE", holding
// the sea and the land as closed polygons and the grid as open polylines, in
// the three named properties (land, sea, grid), at 10 units a degree with
// north up; then normalised and scaled to the width keeping its aspect.
// Answers the frame.
GRFrameGroup* grAddWorldMap(GRGroup* parent, const char* landProperty, const char* seaProperty,
                            const char* gridProperty, int width);
