#pragma once
// The view mapping state of a drawing document: the window's device
// rectangle, the world window shown in it and the scales between them, the
// viewports (VPORT entries) with the view each one derives, and the
// dashed-line pattern of the current line type. The document owns it
// (core/dxf_document.h); the operations are in core/view_mapping.h.
#include <array>
#include <cstdint>
#include <string>

#include "core/geometry2d.h"
#include "core/geometry3d.h"
#include "core/view_matrix.h"

struct DxfDocument;
struct DxfLineType;

// One VPORT table entry. The defaults are those of the "*ACTIVE" viewport: a
// plan view of the DXF default limits (view height 9, aspect ratio 1.387409).
struct DxfViewport {
  std::string name = "*ACTIVE";
  std::int32_t flags = 0;                 // 70
  GeoPoint2 lowerLeft{0, 0};              // 10, 20: normalised display coordinates
  GeoPoint2 upperRight{1, 1};             // 11, 21
  GeoPoint2 viewCentre{6.243341, 4.5};    // 12, 22
  GeoPoint2 snapBase{0, 0};               // 13, 23
  GeoPoint2 snapSpacing{1, 1};            // 14, 24
  GeoPoint2 gridSpacing{0, 0};            // 15, 25
  GeoVector3 viewDirection{0, 0, 1};      // 16, 26, 36
  GeoPoint3 viewTarget{0, 0, 0};          // 17, 27, 37
  double viewHeight = 9;                  // 40
  double aspectRatio = 1.387409;          // 41
  std::int32_t snapOn = 0;                // 75
  std::int32_t gridOn = 0;                // 76
  std::int32_t snapStyle = 0;             // 77

  // Derived by ViewSetupProjection.
  ViewMatrix viewMatrix{};
  GeoPoint3 eye{0, 0, 0};
  ViewFrame frame{};                      // object frame of the view direction
  GeoSegment3 viewWindow{};               // the window in view coordinates, ordered
  GeoSegment3 projectedWindow{};          // its corners after the perspective division
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // device rectangle
  std::int32_t width = 0, height = 0;
  double xScale = 1, yScale = 1, scale = 1;
  double xOffset = 0, yOffset = 0;

  // The drawing window's zoom of this viewport: world points go through
  // zoomMatrix before the base mapping while zoomOn is set.
  ViewMatrix zoomMatrix{};
  ViewMatrix zoomInverse{};
  std::int32_t zoomOn = 0;
  GeoBox zoomWindow{0, 0, 0, 0};
  double zoomScale = 1;
  GeoPoint2 zoomCentre{0, 0};
};

// Dash elements of the current line type as the line output lays them:
// each an absolute length and whether the pen is down along it.
struct ViewDash {
  double length;
  bool penDown;
};

constexpr int VIEW_MAX_LINE_TYPES = 48;
constexpr int VIEW_MAX_VIEWPORTS = 50;
constexpr int VIEW_MAX_DASHES = 13;

struct ViewDashPattern {
  std::int32_t lineTypeIndex = 0;  // into ViewState::lineTypes; 0 is "CONTINUOUS"
  double length = 0;               // the pattern length; 0 draws solid
  std::int32_t count = 0;
  std::array<ViewDash, VIEW_MAX_DASHES> dashes{};
  std::int32_t mode = 0;           // 4 while dashed arcs and circles are laid
};

struct ViewState {
  DxfDocument* document = nullptr;

  std::int32_t clientWidth = 0, clientHeight = 0;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // device rectangle
  GeoBox window{0, 0, 1, 1};                               // world window x1, y1, x2, y2
  double xScale = 1, yScale = 1, scale = 1;                // scale: the smaller, uniform one

  // Copies of the header's limits and extents (the extents start inverted).
  GeoPoint2 limitsMin{0, 0}, limitsMax{12, 9};
  GeoPoint3 extentsMin{1e20, 1e20, 1e20}, extentsMax{-1e20, -1e20, -1e20};

  // The line-type table in table order, entry 0 "CONTINUOUS"; the entries
  // belong to the document's line-type list. A removed entry leaves a null
  // slot.
  std::int32_t lineTypeCount = 0;
  std::array<DxfLineType*, VIEW_MAX_LINE_TYPES> lineTypes{};

  // The viewports, the first ("*ACTIVE") the current one; owned by the
  // document's viewport list.
  std::int32_t viewportCount = 0;
  std::array<DxfViewport*, VIEW_MAX_VIEWPORTS> viewports{};

  ViewDashPattern dash;
};
