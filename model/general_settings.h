#pragma once
// The general settings block: the program's current defaults, one sub-record
// per entity kind and a few for subjects that are not entities. It is stored
// as 9176 raw bytes in the settings file and at the head of every project
// file, so each offset below is part of those formats; fields keep their odd
// offsets and the bytes between them are carried along untouched.
//
// Each sub-record layout is a byte block of its own size whose field offsets
// (relative to the sub-record) are its enumerators; a standalone copy (the 3D
// window's private view settings, a stored section) is simply an instance.
// A quoted keyword is the name the kind's keyword record uses for the field.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/byte_block.h"

class TEV_FILE;

struct TevAxisSettings : TevByteBlock<392> {
  enum : size_t {
    LabelRadius = 0,             // double, "LABELRAD"
    LabelFont = 12,              // font
    LabelTextColor = 76,         // int
    LabelColor = 84,             // int
    LeftLabelShown = 95,         // byte
    RightLabelShown = 103,       // byte
    LeftLabelX = 104,            // double, "LEFTX"
    LeftLabelY = 112,            // double, "LEFTY"
    RightLabelX = 120,           // double, "RIGHTX"
    RightLabelY = 128,           // double, "RIGHTY"
    InfoTextShown = 143,         // byte
    InfoTextFont = 148,          // font
    InfoTextHeight = 208,        // double
    InfoTextDistance = 216,      // double
    InfoTextColor = 228,         // int
    InnerLineType = 232,         // text, "LINEIN"
    InnerLineTypeSize = 48,
    OuterLineType = 280,         // text, "LINEOUT"
    OuterLineTypeSize = 52,
    InnerColor = 332,            // int, "COLORIN"
    OuterColor = 340,            // int, "COLOROUT"
    InnerLineShown = 351,        // byte
    LabelTextHorizontal = 359,   // byte
    LastDrawingWay = 367,        // byte: 0, 1 or 2, kept by the axis command
    ExtendToBorder = 375,        // byte
    LeftDelta = 376,             // double, "LEFTDELTA"
    RightDelta = 384,            // double, "RIGHTDELTA"
  };
};

struct TevColumnSettings : TevByteBlock<376> {
  enum : size_t {
    Elevation = 0,           // double, "ELEVATION"
    UpperElevation = 8,      // double, "UPPERELEV"
    Color = 20,              // int
    NameTextFont = 28,       // font
    NameTextHeight = 88,     // double
    NameTextColor = 100,     // int
    SizeTextFont = 108,      // font
    SizeTextHeight = 168,    // double
    SizeTextColor = 180,     // int
    SizeX = 184,             // double, "XLENGTH"
    SizeY = 192,             // double, "YLENGTH"
    OffsetX = 200,           // double, "DELTAX"
    OffsetY = 208,           // double, "DELTAY"
    NameTextX = 216,         // double
    NameTextY = 224,         // double
    SizeTextX = 232,         // double
    SizeTextY = 240,         // double
    GrowPlusX = 255,         // byte, "COL_PX_ENABLED"
    GrowPlusY = 263,         // byte, "COL_PY_ENABLED"
    GrowMinusX = 271,        // byte, "COL_NX_ENABLED"
    GrowMinusY = 279,        // byte, "COL_NY_ENABLED"
    Hatch = 284,             // int: hatch number
    HatchColor = 292,        // int
    HatchBackground = 300,   // int
    PolygonFile = 304,       // text: polygon column definition name
    PolygonFileSize = 24,
    Texture = 328,           // text: texture of the 3D faces
    TextureSize = 23,
    Plaster = 351,           // byte, "PLASTER"
    PlasterThickness = 352,  // double, "PLASTERTHICK"
    PlasterColor = 364,      // int
    CirclePoints = 372,      // int: outline points of a circular column
  };
};

// Beams, panels and tie beams (and structural slab edges through the beam).
struct TevBeamSettings : TevByteBlock<376> {
  enum : size_t {
    Width = 0,                 // double, "THICKNESS"
    Elevation = 8,             // double, "ELEVATION"
    Offset = 16,               // double, "DELTA"
    Height = 24,               // double, "HEIGHT"
    Color = 36,                // int, "COLOR"
    NameTextFont = 44,         // font
    NameTextHeight = 104,      // double
    NameTextColor = 116,       // int
    SizeTextFont = 124,        // font
    SizeTextHeight = 184,      // double
    SizeTextColor = 196,       // int
    NameTextX = 200,           // double
    NameTextY = 208,           // double
    SizeTextX = 216,           // double
    SizeTextY = 224,           // double
    NameTextForm = 239,        // byte: one of two forms of the name
    SizeTextForm = 247,        // byte: one of two forms of the size
    NameAndSizeTogether = 255, // byte
    TextArrangement = 260,     // int, 0 to 3
    Hatch = 268,               // int
    HatchColor = 276,          // int
    HatchBackground = 284,     // int
    WallLoad = 288,            // double, "WALLLOAD"
    Texture = 296,             // text: the texture name new members take
    TextureSize = 16,
    BentBarAngle = 312,        // double, degrees
    MinBentBarRatio = 320,     // double
    MaxBentBarRatio = 328,     // double
    DoubleBentBars = 343,      // byte, "CIFT_PILYE"
    DoubleStirrups = 351,      // byte, "CIFT_ETRIYE"
    EndIFactor = 352,          // double, "GAMAI"
    EndJFactor = 360,          // double, "GAMAJ"
    Dummy = 375,               // byte, "DUMMY"
  };
};

// Light sources (point, directed, spot) and cameras share this layout.
struct TevLightSettings : TevByteBlock<104> {
  enum : size_t {
    Intensity = 0,         // double
    NextNumber = 12,       // int: running number of the next light or camera
    SecondCounter = 20,    // int: set to 1 by a new project, kept in the project file
    Height = 24,           // double, metres
    Attenuation = 32,      // double
    SpotAperture = 40,     // double, degrees
    UpwardAngle = 48,      // double, degrees
    Direction = 56,        // double, degrees
    LightColor = 68,       // int
    DrawingColor = 76,     // int
    TextColor = 84,        // int
    RollAngle = 88,        // double, degrees (cameras)
    ActiveInDaytime = 103, // byte
  };
};

struct TevRoofSettings : TevByteBlock<104> {
  enum : size_t {
    Elevation = 0,          // double, "ELEVATION"
    ThicknessCm = 8,        // double: the roof's thickness times 100
    Color = 20,             // int
    EaveOverhang = 24,      // double, metres, "OFFSET"
    GutterHeight = 32,      // double, centimetres, "GUTTERHEIGHT"
    GutterThickness = 40,   // double, centimetres, "GUTTERTHICK"
    GutterColor = 52,       // int, "GUTTERCOLOR"
    SlopeAngle = 56,        // double, degrees
    Texture = 64,           // text
    TextureSize = 16,
    GutterTexture = 80,     // text
    GutterTextureSize = 23,
    HasGutter = 103,        // byte, "GUTTER"
  };
};

struct TevRoofPlaneSettings : TevByteBlock<56> {
  enum : size_t {
    Elevation = 0,           // double, "ELEVATION"
    ThicknessCm = 8,         // double: thickness times 100
    Color = 20,              // int, "COLOR"
    ReferenceLineShown = 31, // byte
    SlopeAngle = 32,         // double, degrees, "ROOFANGLE"
    Texture = 40,            // text
    TextureSize = 16,
  };
};

struct TevWallSettings : TevByteBlock<144> {
  enum : size_t {
    Thickness = 0,         // double, "THICKNESS"
    Elevation = 8,         // double, "ELEVATION"
    Offset = 16,           // double, "DELTA"
    UnitWeight = 24,       // double, kg per cubic metre, "WEIGHT"
    Plaster = 39,          // byte, "PLASTER"
    PlasterThickness = 40, // double, "PLASTERTHICK"
    Height = 48,           // double, "HEIGHT"
    Color = 60,            // int, "COLOR"
    PlasterColor = 68,     // int, "PLASTERCOLOR"
    Hatch = 76,            // int
    HatchColor = 84,       // int
    HatchBackground = 92,  // int
    LeftElevation1 = 96,   // double, "LEFTELEV1"
    RightElevation1 = 104, // double, "RIGHTELEV1"
    LeftElevation2 = 112,  // double, "LEFTELEV2"
    RightElevation2 = 120, // double, "RIGHTELEV2"
    Texture = 128,         // text
    TextureSize = 16,
  };
};

// Slabs, raft slabs and room labels: slabs of the architectural plan use the
// "Plain" colour and elevation, structural slabs and rafts the "Ribbed"
// ones; room labels the room texts and the covering. The rib and count ints
// sit in the second half of 8-byte cells.
struct TevSlabSettings : TevByteBlock<576> {
  enum : size_t {
    PlainColor = 4,            // int, "COLOR"
    RibbedColor = 12,          // int, "COLOR"
    Thickness = 16,            // double, "THICKNESS"
    PlainElevation = 24,       // double, "ELEVATION"
    RibbedElevation = 32,      // double, "ELEVATION"
    RoomNameFont = 44,         // font
    RoomNameHeight = 104,      // double
    RoomNameColor = 116,       // int
    RoomSizeFont = 124,        // font
    RoomSizeHeight = 184,      // double
    RoomSizeColor = 196,       // int
    RoomTextGap = 200,         // double: between the room name and size texts
    ExtraDeadLoad = 212,       // int, "EXTRADEADLOAD"
    LiveLoad = 220,            // int, "LIVELOAD"
    NameCircleColor = 228,     // int
    SlabTextFont = 236,        // font
    NameCircleDiameter = 296,  // double, "DIAMETER"
    NameColor = 308,           // int
    ParameterTextColor = 316,  // int
    Texture = 320,             // text: texture of new slabs
    TextureSize = 23,
    CoveringShown = 343,       // byte: room label writes its covering name
    Covering = 344,            // text: room label covering name
    CoveringSize = 47,
    PlasterDeduction = 391,    // byte
    RibDistance1 = 392,        // double, "NERVURD1"
    RibDistance2 = 400,        // double, "NERVURD2"
    RibWidth = 408,            // double, "NERVURW"
    RibHeight = 416,           // double, "NERVURH"
    WaffleDistance1A = 424,    // double, "CASETTED1A"
    WaffleDistance1B = 432,    // double, "CASETTED1B"
    WaffleDistance2A = 440,    // double, "CASETTED2A"
    WaffleDistance2B = 448,    // double, "CASETTED2B"
    WaffleWidthA = 456,        // double, "CASETTEWA"
    WaffleWidthB = 464,        // double, "CASETTEWB"
    WaffleHeight = 472,        // double, "CASETTEH"
    RibColor = 484,            // int
    WaffleColor = 492,         // int
    RibType1 = 500,            // int, "TYPNER1"
    RibType2 = 508,            // int, "TYPNER2"
    WaffleTypeX = 516,         // int, "TYPCASX"
    WaffleTypeY = 524,         // int, "TYPCASY"
    RibType1C = 532,           // int, "NERVTYP1C"
    RibType2C = 540,           // int, "NERVTYP2C"
    WaffleType1C = 548,        // int, "CASTYP1C"
    WaffleType2C = 556,        // int, "CASTYP2C"
    FiniteElementWidth = 560,  // double
    RebarLineDisplay = 575,    // byte copied into new slabs as 0.0 or 1.0
  };
};

struct TevStairSettings : TevByteBlock<568> {
  enum : size_t {
    Type = 4,                    // int: 1, 2, 3 straight, 103 spiral
    LastStepSlabThickness = 8,   // double
    FirstCount = 16,             // double, truncated by new stairs
    SecondCount = 24,            // double, truncated by new stairs
    ResetDoubles = 32,           // four doubles set only by the reset
    StepWidth = 64,              // double, on the walking line
    MinSlope = 72,               // double, degrees
    MaxSlope = 80,               // double, degrees
    MaxRiser = 88,               // double
    StepLengthRule = 96,         // double: tread plus twice the riser
    ComfortRule = 104,           // double: tread minus riser
    SafetyRule = 112,            // double: tread plus riser
    IdealSlope = 120,            // double, degrees
    IdealRiser = 128,            // double
    IdealTread = 136,            // double
    MinExitDistance = 144,       // double
    MaxExitDistance = 152,       // double
    ResetFlag1 = 167,            // byte set only by the reset
    ResetFlag2 = 175,            // byte set only by the reset
    ResetValue1 = 180,           // int set only by the reset
    InnerRailing = 191,          // byte
    OuterRailing = 199,          // byte
    ResetValue2 = 204,           // int set only by the reset
    ResetBytes = 212,            // bytes set only by the reset
    ResetBytesSize = 20,
    ResetFlag3 = 239,            // byte set only by the reset
    ResetFlag4 = 247,            // byte set only by the reset
    TypeDimensions = 248,        // 13 doubles: dimensions of the straight types
    TypeDimensionCount = 13,
    NodeDependence = 356,        // int: 0 simple, 1 advanced
    StoryLanding = 367,          // byte
    SurfaceTexture = 368,        // text
    SurfaceTextureSize = 16,
    RailingTexture = 384,        // text
    RailingTextureSize = 16,
    RailingWidth = 400,          // double
    RailingHeight = 408,         // double
    Type2Rectangular = 423,      // byte
    StepNumberFont = 428,        // font
    StepNumberHeight = 488,      // double
    StepNumberColor = 500,       // int
    StepNumberX = 504,           // double
    StepNumberY = 512,           // double
    Spiral1 = 520,               // double: first dimension of the spiral stair
    Spiral2 = 528,               // double
    Spiral3 = 536,               // double
    FirstStepColor = 548,        // int
    SecondStepColor = 556,       // int
    FrameColor = 564,            // int
  };
};

struct TevLibrarySettings : TevByteBlock<336> {
  enum : size_t {
    ScaleX = 0,          // double
    ScaleY = 8,          // double
    ScaleZ = 16,         // double
    Angle = 24,          // double, degrees
    Elevation = 32,      // double, "ELEVATION"
    InsertionPoint = 44, // int, 0 (centre) to 8
    Color = 52,          // int, "COLOR"
    Closed = 63,         // byte
    ObjectFile = 64,     // text
    ObjectFileSize = 128,
    GroupFile = 192,     // text
    GroupFileSize = 128,
    TextureName = 320,   // text: the texture of new objects' faces
    TextureNameSize = 16,
  };
};

struct TevLevelMarkSettings : TevByteBlock<144> {
  enum : size_t {
    TextFont = 4,      // font
    TextHeight = 68,   // int, millimetres
    Frame = 79,        // byte: a frame round the text
    SignStyle = 87,    // byte: "+" before positive levels, "±" before zero
    PlanAngle = 92,    // int, whole degrees
    SymbolSize = 100,  // int, whole millimetres: the circle's diameter
    Kind = 108,        // int, 1 to 5
    TextColor = 116,   // int
    SymbolColor = 124, // int
    TextOffsetX = 128, // double, metres
    TextOffsetY = 136, // double, metres
  };
};

struct TevDimensionSettings : TevByteBlock<256> {
  enum : size_t {
    TextFont = 4,               // font of the value texts
    TextColor = 68,             // int
    LineColor = 76,             // int: dimension and extension lines
    TickColor = 84,             // int
    TextHeight = 88,            // double, metres
    TickSize = 96,              // double, metres
    ExtensionGap = 104,         // double, metres
    LineExtension = 112,        // double, metres: past the outermost point
    Overshoot = 120,            // double, metres: extension lines past the line
    TextPosition = 132,         // int: 1 above, 2 centred, 3 below
    ExtensionMode = 140,        // int, 0 to 3
    TickStyle = 148,            // int: tick picture 29014 to 29017
    Decimals = 156,             // int
    DetailRow = 167,            // byte
    AxisRow = 175,              // byte: door and window axes
    WallTotalRow = 183,         // byte
    TotalRow = 191,             // byte
    OffsetPlacement = 199,      // byte
    ColumnsConsidered = 207,    // byte
    Plaster = 215,              // byte
    OffsetDistance = 216,       // double, metres
    RowSpacing = 224,           // double, metres: between dimension lines
    TextGap = 232,              // double, metres: between a text and its line
    DisplacedDistance = 240,    // double, millimetres
    Centimetres = 255,          // byte: 1 centimetres, 0 metres
  };
};

// Level marks of sections.
struct TevElevationMarkSettings : TevByteBlock<176> {
  enum : size_t {
    TextFont = 4,        // font
    TextHeight = 64,     // double, millimetres
    TextColor = 76,      // int
    LineColor = 84,      // int
    SymbolColor = 92,    // int
    Kind = 100,          // int, 1 to 5
    Proportion = 108,    // int, 1 to 3
    Direction = 116,     // int: 1 the triangle opens upwards, 2 downwards
    FillStyle = 124,     // int: 1 outline, 2 filled
    SymbolSize = 128,    // double, millimetres
    MarkDistance = 136,  // double, millimetres
    Extension = 144,     // double, millimetres
    Decimals = 156,      // int
    TextOffsetX = 160,   // double, metres
    TextOffsetY = 168,   // double, metres
  };
};

// Doors and windows.
struct TevDioSettings : TevByteBlock<240> {
  enum : size_t {
    DistanceFrom = 4,       // int, "DISTANCEFROM"
    Distance = 8,           // double, "DISTANCE"
    DistanceBy = 20,        // int, "DISTANCEBY"
    Snap = 28,              // int, "SNAP"
    Color = 36,             // int, "COLOR"
    FitToWall = 47,         // byte, "FITTOWALL"
    Width = 48,             // double, "WIDTH"
    Height = 56,            // double, "HEIGHT"
    Thickness = 64,         // double, "THICKNESS"
    SillHeight = 72,        // double, "THRESHOLD"
    SymbolFile = 80,        // text, "XREFFILE"
    SymbolFileSize = 24,
    LabelRadius = 104,      // double, "LABELRAD"
    LabelLength1 = 112,     // double, "LABELL1"
    LabelLength2 = 120,     // double, "LABELL2"
    LabelColor = 132,       // int, "LABELCOLOR"
    LabelShown = 143,       // byte, "LABELEXISTS"
    LabelFont = 148,        // font
    LabelSize1 = 208,       // double
    LabelSize2 = 216,       // double
    LabelDirection = 231,   // byte, "LABELDIR"
    LabelTextVertical = 232, // double, "LABELTEXTVERT"
  };
};

struct TevContinuousFoundationSettings : TevByteBlock<360> {
  enum : size_t {
    Offset = 0,                // double, "DELTA"
    UpperHeight1 = 8,          // double, "UPPERH1"
    UpperHeight2 = 16,         // double, "UPPERH2"
    UnderHeight1 = 24,         // double, "UNDERH1"
    UnderHeight2 = 32,         // double, "UNDERH2"
    Width = 40,                // double, "THICKNESS"
    UpperWidth = 48,           // double, "UPPERTHICKNESS"
    UnderWidth = 56,           // double, "UNDERTHICKNESS"
    Height = 64,               // double, "HEIGHT"
    InnerColor = 76,           // int
    OuterColor = 84,           // int
    NameTextFont = 92,         // font
    NameTextHeight = 160,      // double
    NameTextColor = 172,       // int
    SizeTextFont = 180,        // font
    SizeTextHeight = 240,      // double
    SizeTextColor = 252,       // int
    NameTextX = 256,           // double
    NameTextY = 264,           // double
    SizeTextX = 272,           // double
    SizeTextY = 280,           // double
    NameTextForm = 295,        // byte
    SizeTextForm = 303,        // byte
    NameAndSizeTogether = 311, // byte
    TextArrangement = 316,     // int, 0 to 3
    Elevation = 320,           // double
    BentBarAngle = 328,        // double, degrees
    MinBentBarRatio = 336,     // double
    MaxBentBarRatio = 344,     // double
    DoubleBentBars = 359,      // byte
  };
};

struct TevSingleFootingSettings : TevByteBlock<296> {
  enum : size_t {
    Color = 4,             // int: outer frame, "COLOR"
    NameTextFont = 12,     // font
    NameTextHeight = 72,   // double
    NameTextColor = 84,    // int
    SizeTextFont = 92,     // font
    SizeTextHeight = 152,  // double
    SizeTextColor = 164,   // int
    SizeX = 168,           // double
    SizeY = 176,           // double
    OffsetX = 184,         // double
    OffsetY = 192,         // double
    NameTextX = 200,       // double
    NameTextY = 208,       // double
    SizeTextX = 216,       // double
    SizeTextY = 224,       // double
    LineColor = 236,       // int, "LINECOLOR"
    InnerColor = 244,      // int, "INCOLOR"
    DrawInner = 255,       // byte, "DRAWIN"
    InnerOffset = 256,     // double, "INOFFSET"
    HeightAtColumn = 264,  // double, "HEIGHTBYCOLUMN"
    HeightAtSide = 272,    // double, "HEIGHTBYSIDE"
    ResetValue = 280,      // double set only by the reset
    Elevation = 288,       // double, "ELEVATION"
  };
};

struct TevHatchSettings : TevByteBlock<200> {
  enum : size_t {
    SimpleAngle = 0,       // double, degrees
    SimpleSpacingX = 8,    // double
    SimpleSpacingY = 16,   // double
    Color = 28,            // int, "COLOR"
    BitmapBackground = 36, // int
    Angle = 40,            // double, degrees
    Scale = 48,            // double: the defined hatch's scale
    StyleFile = 56,        // text: style file of the defined hatch
    StyleFileSize = 132,
    BitmapPattern = 188,   // int: hatch number of the bitmap hatch
    OffsetDistance = 192,  // double
  };
};

struct TevLabelSettings : TevByteBlock<96> {
  enum : size_t {
    TextFont = 4,      // font
    TextHeight = 64,   // double
    TextColor = 76,    // int
    DrawingColor = 84, // int
    LineEnd = 92,      // int: one of four forms, 1 to 4
  };
};

// 3D view and rendering.
struct TevSettings3D : TevByteBlock<536> {
  enum : size_t {
    Viewpoint = 0,             // three doubles x, y, z
    Target = 24,               // three doubles x, y, z
    Shadows = 55,              // byte
    ApproximateShadows = 63,   // byte
    Fog = 71,                  // byte
    AntiAliasing = 79,         // byte
    Night = 87,                // byte
    FogMinDistance = 88,       // double, metres
    FogMaxDistance = 96,       // double, metres
    SunAzimuth = 104,          // double, degrees from the X axis
    SunElevation = 112,        // double, degrees
    ImageWidth = 124,          // int, pixels
    ImageHeight = 132,         // int, pixels
    FogColor = 140,            // int
    GroundTexture = 144,       // text
    GroundTextureSize = 16,
    CameraIndex = 164,         // int: last chosen in the render dialog
    PathFrames = 172,          // int
    PathFramesPerSecond = 180, // int
    FastRender = 191,          // byte
    Brightness = 192,          // double, 0 normal
    SkyPicture = 200,          // text: sky picture file
    SkyPictureSize = 260,
    SkyFromPicture = 463,      // byte: 1 picture, 0 plain blue
    SelectedOnly = 471,        // byte
    GroundLevel = 472,         // double
    GlTextureMapping = 484,    // int: 0 none, 1 nearest, 2 linear
    GlShading = 492,           // int: 0 flat, 1 smooth
    GlDisplay = 500,           // int: 0 wireframe, 1 hidden lines, 2 solid
    GlMaxTextureExponent = 508, // int: largest texture side as a power of two
    GlFastCamera = 516,        // int
    GlNear = 520,              // double
    GlFar = 528,               // double
  };
};

struct TevSectionSettings : TevByteBlock<680> {
  enum : size_t {
    TextFont = 4,               // font
    Name = 64,                  // text
    NameSize = 56,
    Description = 120,          // text
    DescriptionSize = 56,
    TextHeight = 176,           // double
    Walls = 191,                // byte: walls taken into the section
    Columns = 199,              // byte
    Beams = 207,                // byte
    ArchitecturalSlabs = 215,   // byte
    StructuralSlabs = 223,      // byte
    Foundations = 231,          // byte
    Stairs = 239,               // byte
    Roofs = 247,                // byte
    SectionLineDrawn = 255,     // byte
    MarkerHeight = 256,         // double
    WholeProject = 271,         // byte: 1 every story, 0 the active one
    CutColor = 276,             // int
    VisibleColor = 284,         // int
    SideFlag = 292,             // int, read by the section generator
    LineAngle = 296,            // double, degrees, set by the section mode
    FarColor = 308,             // int
    FarDistance = 312,          // double, metres
    CutDioColor = 324,          // int
    VisibleDioColor = 332,      // int
    ConcreteHatched = 343,      // byte
    WallsHatched = 351,         // byte
    RoofsHatched = 359,         // byte
    ConcreteStyle = 360,        // text: hatch style file
    WallStyle = 416,            // text
    RoofStyle = 472,            // text
    StyleSize = 56,
    ConcreteHatchColor = 532,   // int
    WallHatchColor = 540,       // int
    RoofHatchColor = 548,       // int
    ConcreteHatchKind = 559,    // byte: 22 vector, 23 bitmap
    WallHatchKind = 567,        // byte
    RoofHatchKind = 575,        // byte
    ConcretePattern = 580,      // int: bitmap hatch number
    WallPattern = 588,          // int
    RoofPattern = 596,          // int
    SelectedOnly = 607,         // byte
    MarkerForm = 612,           // int, 0 to 2
    SectionColor = 620,         // int
    TextColor = 628,            // int
    LibraryObjects = 639,       // byte
    LineType = 640,             // text
    LineTypeSize = 32,
    TextLevel = 672,            // double
  };
};

struct TevBitmapSettings : TevByteBlock<1616> {
  enum : size_t {
    Width = 0,       // double, metres
    Height = 8,      // double, metres
    FileName = 16,   // text, to the end of the sub-record
    FileNameSize = 1600,
  };
};

struct TevLoadSettings : TevByteBlock<40> {
  enum : size_t {
    PointG = 0,  // double, "LOADG" of a load of kind 0
    PointQ = 8,  // double, "LOADQ" of a load of kind 0
    LineG = 16,  // double, "LOADG" of a load of kind 1
    LineQ = 24,  // double, "LOADQ" of a load of kind 1
    Color = 36,  // int, "COLOR"
  };
};

// Drawing aids, new texts and lines, and the preferences.
struct TevDrawingAidsSettings : TevByteBlock<520> {
  enum : size_t {
    TextFont = 4,              // font of new texts
    TextHeight = 64,           // double, "HEIGHT"
    PrintFilledTexts = 79,     // byte: printed texts with system fonts
    BlockCoordinates = 87,     // byte: take coordinates while placing blocks
    NodeRadius = 92,           // int
    NodeColor = 100,           // int
    LockToNodes = 111,         // byte
    NodeSkipFactor = 112,      // double
    ColumnAxes = 127,          // byte
    ColumnAxisColor = 132,     // int
    Background = 140,          // int
    SelectionColor = 148,      // int
    GridColor = 156,           // int
    AxisBorderColor = 164,     // int
    PickDistance = 172,        // int, pixels
    PrimitiveColor = 180,      // int, "COLOR"
    PrimitiveLineType = 184,   // text
    PrimitiveLineTypeSize = 39,
    FastDrawing = 223,         // byte
    AutoSave = 231,            // byte
    AutoSaveMinutes = 236,     // int
    TurkishLetters = 247,      // byte: convert characters when reading texts
    LineSpacing = 248,         // double, "LINESPACE"
    NodeFollow = 263,          // bytes every NodeFollowStep, one per NodeFollowKind
    NodeFollowStep = 8,
    ArrayCount = 308,          // int
    ArraySpacingX = 312,       // double
    ArraySpacingY = 320,       // double
    ArrayType = 335,           // byte: 1 the first type, 0 the second
    OffsetDistance = 336,      // double
    DxfBlocks = 351,           // byte: objects as blocks (1) or lines (0)
    DxfTextOutlines = 359,     // byte: texts as outlines (1) or in the reader's font
    MirrorDeletes = 367,       // byte
    MirrorTurnsTexts = 375,    // byte
    ResetFlag = 383,           // byte set only by the reset
    FastCopyDeletes = 391,     // byte
    FastCopyWorkingMode = 399, // byte: only the current working mode's objects
    FastCopyContours = 407,    // byte
    ChamferDistance1 = 408,    // double
    ChamferDistance2 = 416,    // double
    FilletRadius = 424,        // double
    FindLeft = 436,            // int, pixels
    FindTop = 444,             // int, pixels
    NextSectionNumber = 452,   // int
    GridOn = 463,              // byte
    LockToGrid = 471,          // byte
    ContoursShown = 479,       // byte
    AxisBorderShown = 487,     // byte
    NodesShown = 495,          // byte
    Ortho = 503,               // byte
    GridX = 504,               // double, metres
    GridY = 512,               // double, metres
  };
  // Kinds whose entities follow a moved node, in the order of their bytes.
  enum NodeFollowKind { Columns, Beams, Walls, Stairs, Foundations, OtherKinds, NodeFollowKindCount };
};

// Printing and plotting.
struct TevPrintSettings : TevByteBlock<128> {
  enum : size_t {
    ScaleToPaper = 7,      // byte: the mapping works out ScaleDenominator
    PageHeight = 12,       // int, device pixels (worked out)
    ShiftX = 16,           // double (worked out)
    ShiftY = 24,           // double (worked out)
    OriginX = 32,          // double, millimetres on the paper
    OriginY = 40,          // double, millimetres on the paper
    OriginXPixels = 48,    // double (worked out, never reset)
    OriginYPixels = 56,    // double (worked out, never reset)
    PixelsPerMetreX = 64,  // double (worked out)
    PixelsPerMetreY = 72,  // double (worked out)
    ScaleDenominator = 80, // double: prints at 1 to this
    PrintArea = 92,        // int: 0 screen, 1 drawing limits, 2 limits, 3 picked window
    PickedWindow = 96,     // four doubles x1, y1, x2, y2
  };
};

// The resets: each fills the fields of its sub-record layout with their
// defaults and leaves every other byte as it was.
void TevSettingsAxisDefaults(TevByteView axis);
void TevSettingsColumnDefaults(TevByteView column);
void TevSettingsBeamDefaults(TevByteView beam);
void TevSettingsPanelDefaults(TevByteView panel);      // the beam reset, then panel values
void TevSettingsTieBeamDefaults(TevByteView tieBeam);  // the beam reset, then tie-beam values
void TevSettingsLightDefaults(TevByteView light);      // lights and cameras alike
void TevSettingsRoofDefaults(TevByteView roof);
void TevSettingsRoofPlaneDefaults(TevByteView roofPlane);
void TevSettingsWallDefaults(TevByteView wall);
void TevSettingsSlabDefaults(TevByteView slab);
void TevSettingsStairDefaults(TevByteView stair);
void TevSettingsLibraryDefaults(TevByteView library);
void TevSettingsLevelMarkDefaults(TevByteView levelMark);
void TevSettingsDimensionDefaults(TevByteView dimension);
void TevSettingsElevationMarkDefaults(TevByteView elevationMark);
void TevSettingsDioDefaults(TevByteView dio);
void TevSettingsContinuousFoundationDefaults(TevByteView foundation);
void TevSettingsSingleFootingDefaults(TevByteView footing);
void TevSettingsHatchDefaults(TevByteView hatch);
void TevSettingsLabelDefaults(TevByteView label);
void TevSettings3DViewDefaults(TevByteView view3D);
void TevSettingsSectionDefaults(TevByteView section);
void TevSettingsBitmapDefaults(TevByteView bitmap);
void TevSettingsLoadDefaults(TevByteView load);
void TevSettingsDrawingAidsDefaults(TevByteView drawingAids);
void TevSettingsPrintDefaults(TevByteView print);

// One sub-record of the block: where it sits and which reset fills it.
struct TevSettingsRecord {
  const char* name;
  size_t offset;
  size_t size;
  void (*reset)(TevByteView);
};

class TevGeneralSettings {
 public:
  static constexpr size_t kSize = 9176;

  // Offsets of the sub-records in the block, in their order.
  static constexpr size_t kAxisOffset = 0;
  static constexpr size_t kColumnOffset = 392;
  static constexpr size_t kBeamOffset = 768;
  static constexpr size_t kPanelOffset = 1144;
  static constexpr size_t kTieBeamOffset = 1520;
  static constexpr size_t kLightOffset = 1896;
  static constexpr size_t kCameraOffset = 2000;
  static constexpr size_t kRoofOffset = 2104;
  static constexpr size_t kRoofPlaneOffset = 2208;
  static constexpr size_t kWallOffset = 2264;
  static constexpr size_t kSlabOffset = 2408;
  static constexpr size_t kStairOffset = 2984;
  static constexpr size_t kLibraryOffset = 3552;
  static constexpr size_t kLevelMarkOffset = 3888;
  static constexpr size_t kDimensionOffset = 4032;
  static constexpr size_t kElevationMarkOffset = 4288;
  static constexpr size_t kDioOffset = 4464;
  static constexpr size_t kContinuousFoundationOffset = 4704;
  static constexpr size_t kSingleFootingOffset = 5064;
  static constexpr size_t kHatchOffset = 5360;
  static constexpr size_t kLabelOffset = 5560;
  static constexpr size_t k3DViewOffset = 5656;
  static constexpr size_t kSectionOffset = 6192;
  static constexpr size_t kBitmapOffset = 6872;
  static constexpr size_t kLoadOffset = 8488;
  static constexpr size_t kDrawingAidsOffset = 8528;
  static constexpr size_t kPrintOffset = 9048;

  static constexpr size_t kRecordCount = 27;
  // The sub-records in block order, each with its size and reset.
  static const std::array<TevSettingsRecord, kRecordCount>& Records();

  // A block with every default.
  TevGeneralSettings() { ResetAll(); }

  // Zero-fills the block and runs every reset in block order.
  void ResetAll();

  // Reads the raw block; on a short or failed read the file is marked failed,
  // false is returned and the block keeps its content.
  bool Read(TEV_FILE& file);
  // Writes the raw block, padding included.
  bool Write(TEV_FILE& file) const;

  TevByteView Axis() { return Record(kAxisOffset, TevAxisSettings::kSize); }
  TevByteView Column() { return Record(kColumnOffset, TevColumnSettings::kSize); }
  TevByteView Beam() { return Record(kBeamOffset, TevBeamSettings::kSize); }
  TevByteView Panel() { return Record(kPanelOffset, TevBeamSettings::kSize); }
  TevByteView TieBeam() { return Record(kTieBeamOffset, TevBeamSettings::kSize); }
  TevByteView Light() { return Record(kLightOffset, TevLightSettings::kSize); }
  TevByteView Camera() { return Record(kCameraOffset, TevLightSettings::kSize); }
  TevByteView Roof() { return Record(kRoofOffset, TevRoofSettings::kSize); }
  TevByteView RoofPlane() { return Record(kRoofPlaneOffset, TevRoofPlaneSettings::kSize); }
  TevByteView Wall() { return Record(kWallOffset, TevWallSettings::kSize); }
  TevByteView Slab() { return Record(kSlabOffset, TevSlabSettings::kSize); }
  TevByteView Stair() { return Record(kStairOffset, TevStairSettings::kSize); }
  TevByteView Library() { return Record(kLibraryOffset, TevLibrarySettings::kSize); }
  TevByteView LevelMark() { return Record(kLevelMarkOffset, TevLevelMarkSettings::kSize); }
  TevByteView Dimension() { return Record(kDimensionOffset, TevDimensionSettings::kSize); }
  TevByteView ElevationMark() { return Record(kElevationMarkOffset, TevElevationMarkSettings::kSize); }
  TevByteView Dio() { return Record(kDioOffset, TevDioSettings::kSize); }
  TevByteView ContinuousFoundation() {
    return Record(kContinuousFoundationOffset, TevContinuousFoundationSettings::kSize);
  }
  TevByteView SingleFooting() { return Record(kSingleFootingOffset, TevSingleFootingSettings::kSize); }
  TevByteView Hatch() { return Record(kHatchOffset, TevHatchSettings::kSize); }
  TevByteView Label() { return Record(kLabelOffset, TevLabelSettings::kSize); }
  TevByteView View3D() { return Record(k3DViewOffset, TevSettings3D::kSize); }
  TevByteView Section() { return Record(kSectionOffset, TevSectionSettings::kSize); }
  TevByteView Bitmap() { return Record(kBitmapOffset, TevBitmapSettings::kSize); }
  TevByteView Loads() { return Record(kLoadOffset, TevLoadSettings::kSize); }
  TevByteView DrawingAids() { return Record(kDrawingAidsOffset, TevDrawingAidsSettings::kSize); }
  TevByteView Print() { return Record(kPrintOffset, TevPrintSettings::kSize); }

  // The whole block and read-only sub-records.
  TevByteView View() { return block_.View(); }
  const TevByteView View() const { return block_.View(); }
  const TevByteView Record(size_t offset, size_t size) const { return block_.View().Sub(offset, size); }
  TevByteView Record(size_t offset, size_t size) { return block_.Sub(offset, size); }

  const uint8_t* Data() const { return block_.Data(); }
  uint8_t* Data() { return block_.Data(); }
  bool operator==(const TevGeneralSettings&) const = default;

 private:
  TevByteBlock<kSize> block_;
};
