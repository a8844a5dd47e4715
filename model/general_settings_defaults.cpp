// The defaults of the general settings sub-records. Each reset writes the
// fields it names, zeros included, and nothing else, so padding and the
// fields no reset owns keep whatever the block held.
#include "model/general_settings.h"

namespace {

// Returns the font by value after TevInitLogFont has filled the local, so that call must stay
// ahead of the return. Resets with several font fields call this once and pass the same value to
// each. A change in what TevInitLogFont produces therefore shifts the default font of every record
// here that has one.
TevLogFont DefaultFont() {
  TevLogFont font;
  TevInitLogFont(&font);
  return font;
}

}  // namespace

// The view comes in by value and nothing is returned, so the result reaches the caller only
// through the storage the view refers to. The constants in F are positions in one particular
// layout: pass a view of an axis record, not of another sub-record, or the values land in
// unrelated fields. The other resets here work the same way.
void TevSettingsAxisDefaults(TevByteView v) {
  using F = TevAxisSettings;
  // One font value serves both the label and the info text, so the two start out identical.
  const TevLogFont font = DefaultFont();
  v.SetDouble(F::LabelRadius, 0.2);
  v.SetFont(F::LabelFont, font);
  v.SetInt(F::LabelTextColor, 500);
  v.SetInt(F::LabelColor, 1);
  v.SetFlag(F::LeftLabelShown, true);
  v.SetFlag(F::RightLabelShown, true);
  // The label offsets mirror each other about zero: -0.2 on the left and 0.2 on the right, with
  // the same magnitude as LabelRadius above. These are separate literals, so changing the radius
  // does not move the labels.
  v.SetDouble(F::LeftLabelX, -0.2);
  v.SetDouble(F::LeftLabelY, 0);
  v.SetDouble(F::RightLabelX, 0.2);
  v.SetDouble(F::RightLabelY, 0);
  v.SetFlag(F::InfoTextShown, true);
  v.SetFont(F::InfoTextFont, font);
  v.SetDouble(F::InfoTextHeight, 0.1);
  v.SetDouble(F::InfoTextDistance, 0.15);
  v.SetInt(F::InfoTextColor, 500);
  // Text fields take their size along with their position, since the position alone does not tell
  // how much room the field has. Keep each pair matched: the size of a longer field would describe
  // room that belongs to its neighbour.
  v.SetText(F::InnerLineType, F::InnerLineTypeSize, "HIDDEN2");
  v.SetText(F::OuterLineType, F::OuterLineTypeSize, "CONTINUOUS");
  v.SetInt(F::InnerColor, 233);
  v.SetInt(F::OuterColor, 234);
  v.SetFlag(F::InnerLineShown, true);
  v.SetFlag(F::LabelTextHorizontal, true);
  v.SetByte(F::LastDrawingWay, 0);
  v.SetFlag(F::ExtendToBorder, true);
  v.SetDouble(F::LeftDelta, 0);
  v.SetDouble(F::RightDelta, 0);
}

// Fills a column record. The name text and the size text have their own font, height, colour and
// position, so a change meant for both has to be made twice.
void TevSettingsColumnDefaults(TevByteView v) {
  using F = TevColumnSettings;
  const TevLogFont font = DefaultFont();
  v.SetDouble(F::Elevation, 0);
  v.SetDouble(F::UpperElevation, 0);
  v.SetInt(F::Color, 176);
  v.SetFont(F::NameTextFont, font);
  v.SetDouble(F::NameTextHeight, 0.125);
  v.SetInt(F::NameTextColor, 500);
  v.SetFont(F::SizeTextFont, font);
  v.SetDouble(F::SizeTextHeight, 0.125);
  v.SetInt(F::SizeTextColor, 500);
  v.SetDouble(F::SizeX, 0.5);
  v.SetDouble(F::SizeY, 0.25);
  v.SetDouble(F::OffsetX, 0);
  v.SetDouble(F::OffsetY, 0);
  v.SetDouble(F::NameTextX, 0.4);
  v.SetDouble(F::NameTextY, 0.05);
  v.SetDouble(F::SizeTextX, 0.05);
  v.SetDouble(F::SizeTextY, 0.05);
  // The four growth flags are stored independently, and nothing here stops both directions of an
  // axis from being set. The defaults choose one per axis: plus on X and minus on Y.
  v.SetFlag(F::GrowPlusX, true);
  v.SetFlag(F::GrowPlusY, false);
  v.SetFlag(F::GrowMinusX, false);
  v.SetFlag(F::GrowMinusY, true);
  v.SetInt(F::Hatch, 25047);
  v.SetInt(F::HatchColor, 9);
  v.SetInt(F::HatchBackground, 7);
  v.SetText(F::PolygonFile, F::PolygonFileSize, "tev.pol");
  v.SetText(F::Texture, F::TextureSize, "");
  v.SetFlag(F::Plaster, false);
  v.SetDouble(F::PlasterThickness, 0.025);
  v.SetInt(F::PlasterColor, 230);
  v.SetInt(F::CirclePoints, 40);
}

// Also the base for TevSettingsPanelDefaults and TevSettingsTieBeamDefaults, which call it and
// then overwrite a few fields. A value changed here carries over to both unless they set that
// field themselves. For example, a new Width reaches panels and tie beams, while a new Height
// reaches tie beams only.
void TevSettingsBeamDefaults(TevByteView v) {
  using F = TevBeamSettings;
  const TevLogFont font = DefaultFont();
  v.SetDouble(F::Width, 0.25);
  v.SetDouble(F::Elevation, 0);
  v.SetDouble(F::Offset, 0);
  v.SetDouble(F::Height, 0.5);
  v.SetInt(F::Color, 233);
  v.SetFont(F::NameTextFont, font);
  v.SetDouble(F::NameTextHeight, 0.125);
  v.SetInt(F::NameTextColor, 500);
  v.SetFont(F::SizeTextFont, font);
  v.SetDouble(F::SizeTextHeight, 0.125);
  v.SetInt(F::SizeTextColor, 500);
  // The name and size texts share the same default position, 0.02 by 0.025, while
  // NameAndSizeTogether is set below. The column defaults differ, giving the two texts separate X
  // positions of 0.4 and 0.05.
  v.SetDouble(F::NameTextX, 0.02);
  v.SetDouble(F::NameTextY, 0.025);
  v.SetDouble(F::SizeTextX, 0.02);
  v.SetDouble(F::SizeTextY, 0.025);
  v.SetByte(F::NameTextForm, 0);
  v.SetByte(F::SizeTextForm, 0);
  v.SetFlag(F::NameAndSizeTogether, true);
  v.SetInt(F::TextArrangement, 1);
  v.SetInt(F::Hatch, 25004);
  v.SetInt(F::HatchColor, 3);
  v.SetInt(F::HatchBackground, 7);
  v.SetDouble(F::WallLoad, 325);
  v.SetText(F::Texture, F::TextureSize, "");
  v.SetDouble(F::BentBarAngle, 45);
  // The two ratios form a range, so keep the minimum at or below the maximum; here it runs from
  // 0.3 to 0.5. Nothing in the reset checks this.
  v.SetDouble(F::MinBentBarRatio, 0.3);
  v.SetDouble(F::MaxBentBarRatio, 0.5);
  v.SetFlag(F::DoubleBentBars, false);
  v.SetFlag(F::DoubleStirrups, false);
  v.SetDouble(F::EndIFactor, 1);
  v.SetDouble(F::EndJFactor, 1);
  v.SetFlag(F::Dummy, false);
}

// Panels use the beam layout, so the view must cover a TevBeamSettings record. The result is the
// beam defaults with Height raised from 0.5 to 2.8, Hatch changed from 25004 to 25047 and
// HatchColor from 3 to 500.
void TevSettingsPanelDefaults(TevByteView v) {
  using F = TevBeamSettings;
  // Has to come first: it writes Height and the hatch fields too, so calling it after the lines
  // below would put the beam values back.
  TevSettingsBeamDefaults(v);
  v.SetDouble(F::Height, 2.8);
  v.SetInt(F::Hatch, 25047);
  v.SetInt(F::HatchColor, 500);
  // Same value as the beam default, but writing it here keeps panels at 7 even if the beam
  // background is changed later.
  v.SetInt(F::HatchBackground, 7);
}

// Tie beams also use the beam layout and differ from it in the hatch pattern alone: 25000 in place
// of 25004. Hatch colour 3 and background 7 come from the beam reset, which must run before the
// override.
void TevSettingsTieBeamDefaults(TevByteView v) {
  TevSettingsBeamDefaults(v);
  v.SetInt(TevBeamSettings::Hatch, 25000);
}

void TevSettingsLightDefaults(TevByteView v) {
  using F = TevLightSettings;
  v.SetDouble(F::Intensity, 7);
  // Sets the counter back to 1, so running this reset on a record already in use discards the
  // number it had reached.
  v.SetInt(F::NextNumber, 1);
  v.SetInt(F::SecondCounter, 0);
  v.SetDouble(F::Height, 2.5);
  v.SetDouble(F::Attenuation, 3.5);
  v.SetDouble(F::SpotAperture, 45);
  v.SetDouble(F::UpwardAngle, 0);
  v.SetDouble(F::Direction, 90);
  v.SetInt(F::LightColor, 7);
  v.SetInt(F::DrawingColor, 1);
  v.SetInt(F::TextColor, 500);
  v.SetDouble(F::RollAngle, 0);
  v.SetFlag(F::ActiveInDaytime, false);
}

// Elevation, ThicknessCm, Color and SlopeAngle have the same values as in
// TevSettingsRoofPlaneDefaults, but the two records have separate layouts and literals. If the two
// kinds of roof should keep starting out alike, change both functions.
void TevSettingsRoofDefaults(TevByteView v) {
  using F = TevRoofSettings;
  v.SetDouble(F::Elevation, 2.8);
  v.SetDouble(F::ThicknessCm, 0.1);
  v.SetInt(F::Color, 1);
  v.SetDouble(F::EaveOverhang, 0);
  v.SetDouble(F::GutterHeight, 0.1);
  v.SetDouble(F::GutterThickness, 0.1);
  v.SetInt(F::GutterColor, 5);
  v.SetDouble(F::SlopeAngle, 18.26);
  v.SetText(F::Texture, F::TextureSize, "");
  v.SetText(F::GutterTexture, F::GutterTextureSize, "");
  v.SetFlag(F::HasGutter, true);
}

// Writes through its own layout instead of calling the roof reset, because positions from
// TevRoofSettings cannot be assumed to fit this record. It has no gutter fields to set, and it
// adds the reference line flag.
void TevSettingsRoofPlaneDefaults(TevByteView v) {
  using F = TevRoofPlaneSettings;
  v.SetDouble(F::Elevation, 2.8);
  v.SetDouble(F::ThicknessCm, 0.1);
  v.SetInt(F::Color, 1);
  v.SetFlag(F::ReferenceLineShown, true);
  v.SetDouble(F::SlopeAngle, 18.26);
  v.SetText(F::Texture, F::TextureSize, "");
}

void TevSettingsWallDefaults(TevByteView v) {
  using F = TevWallSettings;
  v.SetDouble(F::Thickness, 0.2);
  v.SetDouble(F::Elevation, 0);
  v.SetDouble(F::Offset, 0);
  v.SetDouble(F::UnitWeight, 1300);
  // Plaster starts switched on for walls, whereas the column and dimension resets switch theirs
  // off. The thickness of 0.025 is the same as for columns, so only the flag separates the two
  // defaults.
  v.SetFlag(F::Plaster, true);
  v.SetDouble(F::PlasterThickness, 0.025);
  v.SetDouble(F::Height, 2.3);
  v.SetInt(F::Color, 500);
  v.SetInt(F::PlasterColor, 230);
  v.SetInt(F::Hatch, 25047);
  v.SetInt(F::HatchColor, 40);
  v.SetInt(F::HatchBackground, 41);
  v.SetDouble(F::LeftElevation1, 0);
  v.SetDouble(F::RightElevation1, 0);
  v.SetDouble(F::LeftElevation2, 0);
  v.SetDouble(F::RightElevation2, 0);
  v.SetText(F::Texture, F::TextureSize, "");
}

// Plain, ribbed and waffle values live side by side in one record, and the reset fills all three
// groups whichever kind is drawn later. The room name, room size and slab texts share one font
// value.
void TevSettingsSlabDefaults(TevByteView v) {
  using F = TevSlabSettings;
  const TevLogFont font = DefaultFont();
  v.SetInt(F::PlainColor, 5);
  v.SetInt(F::RibbedColor, 233);
  v.SetDouble(F::Thickness, 0.12);
  v.SetDouble(F::PlainElevation, 0);
  v.SetDouble(F::RibbedElevation, 0);
  v.SetFont(F::RoomNameFont, font);
  v.SetDouble(F::RoomNameHeight, 0.2);
  v.SetInt(F::RoomNameColor, 500);
  v.SetFont(F::RoomSizeFont, font);
  v.SetDouble(F::RoomSizeHeight, 0.15);
  v.SetInt(F::RoomSizeColor, 500);
  v.SetDouble(F::RoomTextGap, 0.05);
  // The two loads are integer fields, unlike the double fields used for wall and point loads in
  // other records. Writing them with SetDouble would store a different representation in the
  // field.
  v.SetInt(F::ExtraDeadLoad, 150);
  v.SetInt(F::LiveLoad, 200);
  v.SetInt(F::NameCircleColor, 5);
  v.SetFont(F::SlabTextFont, font);
  v.SetDouble(F::NameCircleDiameter, 0.5);
  v.SetInt(F::NameColor, 1);
  v.SetInt(F::ParameterTextColor, 235);
  v.SetText(F::Texture, F::TextureSize, "");
  v.SetFlag(F::CoveringShown, true);
  v.SetText(F::Covering, F::CoveringSize, "");
  v.SetFlag(F::PlasterDeduction, false);
  v.SetDouble(F::RibDistance1, 0.6);
  v.SetDouble(F::RibDistance2, 0.5);
  v.SetDouble(F::RibWidth, 0.1);
  v.SetDouble(F::RibHeight, 0.5);
  // The waffle values repeat the rib values for each of the A and B fields: distances 0.6 and 0.5,
  // width 0.1, height 0.5. They are independent copies, so editing the rib defaults leaves the
  // waffle ones as they are.
  v.SetDouble(F::WaffleDistance1A, 0.6);
  v.SetDouble(F::WaffleDistance1B, 0.6);
  v.SetDouble(F::WaffleDistance2A, 0.5);
  v.SetDouble(F::WaffleDistance2B, 0.5);
  v.SetDouble(F::WaffleWidthA, 0.1);
  v.SetDouble(F::WaffleWidthB, 0.1);
  v.SetDouble(F::WaffleHeight, 0.5);
  v.SetInt(F::RibColor, 28);
  v.SetInt(F::WaffleColor, 28);
  v.SetInt(F::RibType1, 3);
  // Type codes may be negative: this one is -1 and WaffleTypeX is -3. Code handling these fields
  // must keep them signed.
  v.SetInt(F::RibType2, -1);
  v.SetInt(F::WaffleTypeX, -3);
  v.SetInt(F::WaffleTypeY, 3);
  v.SetInt(F::RibType1C, 1);
  v.SetInt(F::RibType2C, 1);
  v.SetInt(F::WaffleType1C, 1);
  v.SetInt(F::WaffleType2C, 1);
  v.SetDouble(F::FiniteElementWidth, 0.35);
  v.SetFlag(F::RebarLineDisplay, true);
}

// Fills a stair record in three sorts of steps: single fields, runs of equal-sized elements
// written by loops, and a table of dimensions. The loops compute positions by hand, so they depend
// on those elements being contiguous in the layout.
void TevSettingsStairDefaults(TevByteView v) {
  using F = TevStairSettings;
  v.SetInt(F::Type, 1);
  v.SetDouble(F::LastStepSlabThickness, 0.1);
  // The two counts are stored as doubles even though their defaults are whole numbers, so they go
  // through SetDouble and not SetInt.
  v.SetDouble(F::FirstCount, 3);
  v.SetDouble(F::SecondCount, 3);
  // Clears four consecutive doubles. Positions count bytes, hence the step of 8: the elements lie
  // 0, 8, 16 and 24 bytes past ResetDoubles.
  for (size_t i = 0; i < 4; ++i) v.SetDouble(F::ResetDoubles + 8 * i, 0);
  v.SetDouble(F::StepWidth, 0.1);
  // Slope limits and ideal belong together: 20 to 45 with the ideal of 30 between them. Likewise
  // IdealRiser 0.17 stays below MaxRiser 0.19. Keep that ordering when changing one of them.
  v.SetDouble(F::MinSlope, 20);
  v.SetDouble(F::MaxSlope, 45);
  v.SetDouble(F::MaxRiser, 0.19);
  // The three rule values agree with the ideal riser 0.17 and tread 0.29 set below: 2 * 0.17 +
  // 0.29 = 0.63, 0.29 - 0.17 = 0.12 and 0.29 + 0.17 = 0.46. All five are separate literals, so
  // changing the ideal step alone breaks the match.
  v.SetDouble(F::StepLengthRule, 0.63);
  v.SetDouble(F::ComfortRule, 0.12);
  v.SetDouble(F::SafetyRule, 0.46);
  v.SetDouble(F::IdealSlope, 30);
  v.SetDouble(F::IdealRiser, 0.17);
  v.SetDouble(F::IdealTread, 0.29);
  v.SetDouble(F::MinExitDistance, 0.3);
  v.SetDouble(F::MaxExitDistance, 0.3);
  v.SetFlag(F::ResetFlag1, false);
  v.SetFlag(F::ResetFlag2, false);
  v.SetInt(F::ResetValue1, 1);
  v.SetFlag(F::InnerRailing, true);
  v.SetFlag(F::OuterRailing, true);
  v.SetInt(F::ResetValue2, 1);
  // These elements are single bytes, so the index is added without a factor, unlike the loops over
  // doubles.
  for (size_t i = 0; i < F::ResetBytesSize; ++i) v.SetByte(F::ResetBytes + i, 0);
  v.SetFlag(F::ResetFlag3, false);
  v.SetFlag(F::ResetFlag4, false);
  // The table lists 13 values in storage order, and its length is tied to the layout's count. If
  // that count shrinks below 13, the initialiser no longer compiles; if it grows, the added
  // entries become 0 without a diagnostic, so extend the list along with it.
  static constexpr double kTypeDimensions[F::TypeDimensionCount] = {1.2, 5,   1.7, 2.5, 1.6, 0.4, 1.7,
                                                                     2.5, 1.6, 0.4, 0.6, 0.6, 0.6};
  // Entry i goes 8 * i bytes past the start; the last one, index 12, lands at byte 96 of the run.
  for (size_t i = 0; i < F::TypeDimensionCount; ++i) v.SetDouble(F::TypeDimensions + 8 * i, kTypeDimensions[i]);
  v.SetInt(F::NodeDependence, 0);
  v.SetFlag(F::StoryLanding, true);
  v.SetText(F::SurfaceTexture, F::SurfaceTextureSize, "");
  v.SetText(F::RailingTexture, F::RailingTextureSize, "");
  v.SetDouble(F::RailingWidth, 0.04);
  v.SetDouble(F::RailingHeight, 0.7);
  v.SetFlag(F::Type2Rectangular, false);
  v.SetFont(F::StepNumberFont, DefaultFont());
  v.SetDouble(F::StepNumberHeight, 0.125);
  v.SetInt(F::StepNumberColor, 1);
  v.SetDouble(F::StepNumberX, 0.1);
  v.SetDouble(F::StepNumberY, 0.02);
  v.SetDouble(F::Spiral1, 270);
  v.SetDouble(F::Spiral2, 1);
  v.SetDouble(F::Spiral3, 0.2);
  v.SetInt(F::FirstStepColor, 1);
  v.SetInt(F::SecondStepColor, 5);
  v.SetInt(F::FrameColor, 500);
}

void TevSettingsLibraryDefaults(TevByteView v) {
  using F = TevLibrarySettings;
  // Scales start at 1, the factor that leaves a size unchanged, while angle and elevation start at
  // 0, which adds nothing.
  v.SetDouble(F::ScaleX, 1);
  v.SetDouble(F::ScaleY, 1);
  v.SetDouble(F::ScaleZ, 1);
  v.SetDouble(F::Angle, 0);
  v.SetDouble(F::Elevation, 0);
  v.SetInt(F::InsertionPoint, 0);
  v.SetInt(F::Color, 500);
  v.SetFlag(F::Closed, false);
  v.SetText(F::ObjectFile, F::ObjectFileSize, "3DDOL1.IDK");
  v.SetText(F::GroupFile, F::GroupFileSize, "3DMOBLY.KTP");
  v.SetText(F::TextureName, F::TextureNameSize, "");
}

void TevSettingsLevelMarkDefaults(TevByteView v) {
  using F = TevLevelMarkSettings;
  v.SetFont(F::TextFont, DefaultFont());
  // Height is an integer here but a double in TevSettingsElevationMarkDefaults, although both
  // start at 200. Lines cannot be copied between the two resets without checking the setter.
  v.SetInt(F::TextHeight, 200);
  v.SetByte(F::Frame, 0);
  v.SetFlag(F::SignStyle, true);
  v.SetInt(F::PlanAngle, 0);
  v.SetInt(F::SymbolSize, 200);
  v.SetInt(F::Kind, 1);
  v.SetInt(F::TextColor, 500);
  v.SetInt(F::SymbolColor, 1);
  v.SetDouble(F::TextOffsetX, 0);
  v.SetDouble(F::TextOffsetY, 0);
}

// Fills a dimension record. The four row flags all start set, so each kind of row is on until it
// is switched off individually.
void TevSettingsDimensionDefaults(TevByteView v) {
  using F = TevDimensionSettings;
  v.SetFont(F::TextFont, DefaultFont());
  v.SetInt(F::TextColor, 9);
  v.SetInt(F::LineColor, 233);
  v.SetInt(F::TickColor, 233);
  v.SetDouble(F::TextHeight, 0.15);
  v.SetDouble(F::TickSize, 0.075);
  v.SetDouble(F::ExtensionGap, 0.25);
  v.SetDouble(F::LineExtension, 0.1);
  v.SetDouble(F::Overshoot, 0.2);
  v.SetInt(F::TextPosition, 1);
  v.SetInt(F::ExtensionMode, 3);
  v.SetInt(F::TickStyle, 29016);
  v.SetInt(F::Decimals, 2);
  v.SetFlag(F::DetailRow, true);
  v.SetFlag(F::AxisRow, true);
  v.SetFlag(F::WallTotalRow, true);
  v.SetFlag(F::TotalRow, true);
  v.SetFlag(F::OffsetPlacement, true);
  v.SetFlag(F::ColumnsConsidered, true);
  v.SetFlag(F::Plaster, false);
  v.SetDouble(F::OffsetDistance, 2);
  v.SetDouble(F::RowSpacing, 0.4);
  v.SetDouble(F::TextGap, 0.01);
  v.SetDouble(F::DisplacedDistance, 300);
  v.SetFlag(F::Centimetres, true);
}

// Sizes here are in the hundreds, such as 200, 400 and 2000, while the two text offsets are 0.1.
// Do not carry over a value such as the 0.15 text height of the dimension record without
// converting it to this record's scale.
void TevSettingsElevationMarkDefaults(TevByteView v) {
  using F = TevElevationMarkSettings;
  v.SetFont(F::TextFont, DefaultFont());
  v.SetDouble(F::TextHeight, 200);
  v.SetInt(F::TextColor, 5);
  v.SetInt(F::LineColor, 5);
  v.SetInt(F::SymbolColor, 5);
  v.SetInt(F::Kind, 5);
  v.SetInt(F::Proportion, 1);
  v.SetInt(F::Direction, 1);
  v.SetInt(F::FillStyle, 1);
  v.SetDouble(F::SymbolSize, 400);
  v.SetDouble(F::MarkDistance, 2000);
  v.SetDouble(F::Extension, 200);
  v.SetInt(F::Decimals, 2);
  v.SetDouble(F::TextOffsetX, 0.1);
  v.SetDouble(F::TextOffsetY, 0.1);
}

void TevSettingsDioDefaults(TevByteView v) {
  using F = TevDioSettings;
  v.SetInt(F::DistanceFrom, 2);
  v.SetDouble(F::Distance, 0.5);
  v.SetInt(F::DistanceBy, 0);
  v.SetInt(F::Snap, 0);
  v.SetInt(F::Color, 1);
  v.SetFlag(F::FitToWall, false);
  v.SetDouble(F::Width, 1.5);
  v.SetDouble(F::Height, 1);
  v.SetDouble(F::Thickness, 0.1);
  v.SetDouble(F::SillHeight, 0.5);
  v.SetText(F::SymbolFile, F::SymbolFileSize, "pen2.dio");
  v.SetDouble(F::LabelRadius, 0.3);
  v.SetDouble(F::LabelLength1, 0.6);
  v.SetDouble(F::LabelLength2, 0.6);
  v.SetInt(F::LabelColor, 235);
  v.SetFlag(F::LabelShown, true);
  v.SetFont(F::LabelFont, DefaultFont());
  v.SetDouble(F::LabelSize1, 0.15);
  v.SetDouble(F::LabelSize2, 0.15);
  v.SetFlag(F::LabelDirection, true);
  v.SetDouble(F::LabelTextVertical, 0.05);
}

// Resembles the beam reset but has its own layout and its own numbers, for instance a bent bar
// angle of 60 against 45 and a minimum ratio of 0.375 against 0.3. Beam changes do not reach it.
void TevSettingsContinuousFoundationDefaults(TevByteView v) {
  using F = TevContinuousFoundationSettings;
  const TevLogFont font = DefaultFont();
  // The geometry defaults fit together: the offset 0.3 is half the width 0.6, and upper plus under
  // height, 0.4 + 0.4, gives the height 0.8. Nothing computes one from another, so adjust them as
  // a group.
  v.SetDouble(F::Offset, 0.3);
  v.SetDouble(F::UpperHeight1, 0.4);
  v.SetDouble(F::UpperHeight2, 0.4);
  v.SetDouble(F::UnderHeight1, 0.4);
  v.SetDouble(F::UnderHeight2, 0.4);
  v.SetDouble(F::Width, 0.6);
  v.SetDouble(F::UpperWidth, 0.4);
  v.SetDouble(F::UnderWidth, 0.4);
  v.SetDouble(F::Height, 0.8);
  v.SetInt(F::InnerColor, 6);
  v.SetInt(F::OuterColor, 235);
  v.SetFont(F::NameTextFont, font);
  v.SetDouble(F::NameTextHeight, 0.125);
  v.SetInt(F::NameTextColor, 8);
  v.SetFont(F::SizeTextFont, font);
  v.SetDouble(F::SizeTextHeight, 0.125);
  v.SetInt(F::SizeTextColor, 8);
  v.SetDouble(F::NameTextX, 0.6);
  v.SetDouble(F::NameTextY, 0.025);
  v.SetDouble(F::SizeTextX, 0.6);
  v.SetDouble(F::SizeTextY, 0.025);
  v.SetByte(F::NameTextForm, 0);
  v.SetByte(F::SizeTextForm, 0);
  v.SetFlag(F::NameAndSizeTogether, true);
  v.SetInt(F::TextArrangement, 1);
  v.SetDouble(F::Elevation, 0);
  v.SetDouble(F::BentBarAngle, 60);
  v.SetDouble(F::MinBentBarRatio, 0.375);
  v.SetDouble(F::MaxBentBarRatio, 0.5);
  v.SetFlag(F::DoubleBentBars, false);
}

void TevSettingsSingleFootingDefaults(TevByteView v) {
  using F = TevSingleFootingSettings;
  const TevLogFont font = DefaultFont();
  v.SetInt(F::Color, 1);
  v.SetFont(F::NameTextFont, font);
  v.SetDouble(F::NameTextHeight, 0.125);
  v.SetInt(F::NameTextColor, 9);
  v.SetFont(F::SizeTextFont, font);
  v.SetDouble(F::SizeTextHeight, 0.125);
  v.SetInt(F::SizeTextColor, 8);
  v.SetDouble(F::SizeX, 1.5);
  v.SetDouble(F::SizeY, 1.5);
  v.SetDouble(F::OffsetX, 0);
  v.SetDouble(F::OffsetY, 0);
  v.SetDouble(F::NameTextX, 0.3);
  v.SetDouble(F::NameTextY, 0.05);
  v.SetDouble(F::SizeTextX, 0);
  v.SetDouble(F::SizeTextY, 0.05);
  v.SetInt(F::LineColor, 235);
  v.SetInt(F::InnerColor, 235);
  v.SetFlag(F::DrawInner, true);
  v.SetDouble(F::InnerOffset, 0.05);
  // The footing is deeper at the column, 0.4, than at its side, 0.3, so the default shape tapers
  // outwards.
  v.SetDouble(F::HeightAtColumn, 0.4);
  v.SetDouble(F::HeightAtSide, 0.3);
  v.SetDouble(F::ResetValue, 0.05);
  v.SetDouble(F::Elevation, 0);
}

// Holds settings for simple, style file and bitmap hatches at once. The simple hatch has its own
// angle, 90, separate from Angle, which starts at 0.
void TevSettingsHatchDefaults(TevByteView v) {
  using F = TevHatchSettings;
  v.SetDouble(F::SimpleAngle, 90);
  v.SetDouble(F::SimpleSpacingX, 0.4);
  v.SetDouble(F::SimpleSpacingY, 0.4);
  v.SetInt(F::Color, 134);
  v.SetInt(F::BitmapBackground, 7);
  v.SetDouble(F::Angle, 0);
  v.SetDouble(F::Scale, 1);
  v.SetText(F::StyleFile, F::StyleFileSize, "HATCH.STY");
  v.SetInt(F::BitmapPattern, 25005);
  v.SetDouble(F::OffsetDistance, 0);
}

void TevSettingsLabelDefaults(TevByteView v) {
  using F = TevLabelSettings;
  v.SetFont(F::TextFont, DefaultFont());
  v.SetDouble(F::TextHeight, 0.35);
  v.SetInt(F::TextColor, 5);
  v.SetInt(F::DrawingColor, 5);
  v.SetInt(F::LineEnd, 4);
}

// Fills the 3D view record, including the camera, fog, sun, image size and the Gl fields. Near and
// far values come in pairs and must keep their order: fog runs from 5 to 20, and GlNear 0.2 lies
// below GlFar 200.
void TevSettings3DViewDefaults(TevByteView v) {
  using F = TevSettings3D;
  const double viewpoint[3] = {10, -15, 2};
  // Writes both points in one pass, one 8-byte coordinate at a time. The viewpoint becomes (10,
  // -15, 2) and the target the origin, about 18.1 apart, which falls inside the fog range of 5 to
  // 20.
  for (size_t i = 0; i < 3; ++i) {
    v.SetDouble(F::Viewpoint + 8 * i, viewpoint[i]);
    v.SetDouble(F::Target + 8 * i, 0);
  }
  v.SetFlag(F::Shadows, true);
  v.SetFlag(F::ApproximateShadows, false);
  v.SetFlag(F::Fog, false);
  v.SetFlag(F::AntiAliasing, true);
  v.SetFlag(F::Night, false);
  v.SetDouble(F::FogMinDistance, 5);
  v.SetDouble(F::FogMaxDistance, 20);
  v.SetDouble(F::SunAzimuth, 300);
  v.SetDouble(F::SunElevation, 45);
  v.SetInt(F::ImageWidth, 640);
  v.SetInt(F::ImageHeight, 480);
  v.SetInt(F::FogColor, 7);
  v.SetText(F::GroundTexture, F::GroundTextureSize, "");
  v.SetInt(F::CameraIndex, 0);
  // With these values a path of 50 frames at 30 per second plays for about 1.7 seconds.
  v.SetInt(F::PathFrames, 50);
  v.SetInt(F::PathFramesPerSecond, 30);
  v.SetFlag(F::FastRender, false);
  v.SetDouble(F::Brightness, 0);
  v.SetText(F::SkyPicture, F::SkyPictureSize, "");
  v.SetFlag(F::SkyFromPicture, false);
  v.SetFlag(F::SelectedOnly, false);
  v.SetDouble(F::GroundLevel, 0);
  v.SetInt(F::GlTextureMapping, 2);
  v.SetInt(F::GlShading, 0);
  v.SetInt(F::GlDisplay, 2);
  v.SetInt(F::GlMaxTextureExponent, 7);
  v.SetInt(F::GlFastCamera, 1);
  v.SetDouble(F::GlNear, 0.2);
  v.SetDouble(F::GlFar, 200);
}

void TevSettingsSectionDefaults(TevByteView v) {
  using F = TevSectionSettings;
  v.SetFont(F::TextFont, DefaultFont());
  v.SetText(F::Name, F::NameSize, "");
  v.SetText(F::Description, F::DescriptionSize, "");
  v.SetDouble(F::TextHeight, 0.1);
  // Walks a list of field positions, not values, so the flags need not be adjacent in the record.
  // A new element kind needs its position added to this list to start switched on.
  for (size_t taken : {F::Walls, F::Columns, F::Beams, F::ArchitecturalSlabs, F::StructuralSlabs,
                       F::Foundations, F::Stairs, F::Roofs})
    v.SetFlag(taken, true);
  v.SetFlag(F::SectionLineDrawn, true);
  v.SetDouble(F::MarkerHeight, 0.1);
  v.SetFlag(F::WholeProject, true);
  v.SetInt(F::CutColor, 1);
  v.SetInt(F::VisibleColor, 500);
  v.SetInt(F::SideFlag, 1);
  v.SetDouble(F::LineAngle, 0);
  v.SetInt(F::FarColor, 8);
  v.SetDouble(F::FarDistance, 10);
  v.SetInt(F::CutDioColor, 1);
  v.SetInt(F::VisibleDioColor, 5);
  v.SetFlag(F::ConcreteHatched, true);
  v.SetFlag(F::WallsHatched, true);
  v.SetFlag(F::RoofsHatched, true);
  // The three style names share one size constant, so their fields must all have the same length.
  v.SetText(F::ConcreteStyle, F::StyleSize, "BK1.STY");
  v.SetText(F::WallStyle, F::StyleSize, "DK1.STY");
  v.SetText(F::RoofStyle, F::StyleSize, "CK1.STY");
  v.SetInt(F::ConcreteHatchColor, 500);
  v.SetInt(F::WallHatchColor, 500);
  v.SetInt(F::RoofHatchColor, 500);
  v.SetByte(F::ConcreteHatchKind, 23);
  v.SetByte(F::WallHatchKind, 23);
  v.SetByte(F::RoofHatchKind, 23);
  v.SetInt(F::ConcretePattern, 25050);
  v.SetInt(F::WallPattern, 25000);
  v.SetInt(F::RoofPattern, 25000);
  v.SetFlag(F::SelectedOnly, false);
  v.SetInt(F::MarkerForm, 1);
  v.SetInt(F::SectionColor, 5);
  v.SetInt(F::TextColor, 5);
  v.SetFlag(F::LibraryObjects, true);
  v.SetText(F::LineType, F::LineTypeSize, "HIDDEN");
  v.SetDouble(F::TextLevel, 0.05);
}

void TevSettingsBitmapDefaults(TevByteView v) {
  using F = TevBitmapSettings;
  v.SetDouble(F::Width, 3);
  v.SetDouble(F::Height, 2);
  v.SetText(F::FileName, F::FileNameSize, "");
}

void TevSettingsLoadDefaults(TevByteView v) {
  using F = TevLoadSettings;
  v.SetDouble(F::PointG, 500);
  v.SetDouble(F::PointQ, 0);
  v.SetDouble(F::LineG, 1000);
  v.SetDouble(F::LineQ, 0);
  v.SetInt(F::Color, 1);
}

// Gathers settings for many drawing tools in one record, from nodes and grid to array, chamfer and
// mirror. A reset therefore also returns state such as the find window position and the section
// counter to their starting values.
void TevSettingsDrawingAidsDefaults(TevByteView v) {
  using F = TevDrawingAidsSettings;
  v.SetFont(F::TextFont, DefaultFont());
  v.SetDouble(F::TextHeight, 0.5);
  v.SetFlag(F::PrintFilledTexts, true);
  v.SetFlag(F::BlockCoordinates, true);
  v.SetInt(F::NodeRadius, 1);
  v.SetInt(F::NodeColor, 1);
  v.SetFlag(F::LockToNodes, true);
  v.SetDouble(F::NodeSkipFactor, 2);
  v.SetFlag(F::ColumnAxes, true);
  v.SetInt(F::ColumnAxisColor, 1);
  v.SetInt(F::Background, 7);
  v.SetInt(F::SelectionColor, 5);
  v.SetInt(F::GridColor, 28);
  v.SetInt(F::AxisBorderColor, 8);
  v.SetInt(F::PickDistance, 5);
  v.SetInt(F::PrimitiveColor, 1);
  v.SetText(F::PrimitiveLineType, F::PrimitiveLineTypeSize, "CONTINUOUS");
  v.SetFlag(F::FastDrawing, true);
  v.SetFlag(F::AutoSave, false);
  v.SetInt(F::AutoSaveMinutes, 4);
  v.SetFlag(F::TurkishLetters, true);
  v.SetDouble(F::LineSpacing, 0.2);
  // The flags sit NodeFollowStep bytes apart, so kind k is found at NodeFollow + NodeFollowStep *
  // k. Just the flag of each kind is written; whatever else lies within a step is left as it was.
  for (size_t kind = 0; kind < F::NodeFollowKindCount; ++kind)
    v.SetFlag(F::NodeFollow + F::NodeFollowStep * kind, true);
  v.SetInt(F::ArrayCount, 1);
  v.SetDouble(F::ArraySpacingX, 1);
  v.SetDouble(F::ArraySpacingY, 1);
  v.SetFlag(F::ArrayType, true);
  v.SetDouble(F::OffsetDistance, 0.5);
  v.SetFlag(F::DxfBlocks, true);
  v.SetFlag(F::DxfTextOutlines, true);
  v.SetFlag(F::MirrorDeletes, true);
  v.SetFlag(F::MirrorTurnsTexts, true);
  v.SetFlag(F::ResetFlag, true);
  v.SetFlag(F::FastCopyDeletes, true);
  v.SetFlag(F::FastCopyWorkingMode, true);
  v.SetFlag(F::FastCopyContours, true);
  v.SetDouble(F::ChamferDistance1, 0.25);
  v.SetDouble(F::ChamferDistance2, 0.25);
  v.SetDouble(F::FilletRadius, 0.25);
  v.SetInt(F::FindLeft, 300);
  v.SetInt(F::FindTop, 300);
  // As with the light counter, a reset puts the next section number back to 1 whatever number had
  // been reached.
  v.SetInt(F::NextSectionNumber, 1);
  v.SetFlag(F::GridOn, true);
  v.SetFlag(F::LockToGrid, false);
  v.SetFlag(F::ContoursShown, true);
  v.SetFlag(F::AxisBorderShown, false);
  v.SetFlag(F::NodesShown, true);
  v.SetFlag(F::Ortho, false);
  v.SetDouble(F::GridX, 2);
  v.SetDouble(F::GridY, 2);
}

void TevSettingsPrintDefaults(TevByteView v) {
  using F = TevPrintSettings;
  // The device origin (OriginXPixels, OriginYPixels) is only ever worked out
  // when printing; the reset leaves it alone.
  v.SetFlag(F::ScaleToPaper, false);
  v.SetInt(F::PageHeight, 0);
  v.SetDouble(F::ShiftX, 0);
  v.SetDouble(F::ShiftY, 0);
  v.SetDouble(F::OriginX, 0);
  v.SetDouble(F::OriginY, 0);
  // The resolution starts at 1 and not 0, so a length multiplied by it keeps its value instead of
  // collapsing to zero.
  v.SetDouble(F::PixelsPerMetreX, 1);
  v.SetDouble(F::PixelsPerMetreY, 1);
  v.SetDouble(F::ScaleDenominator, 100);
  v.SetInt(F::PrintArea, 2);
  // Clears the four doubles of the picked window, stepping 8 bytes for each, so a window chosen
  // earlier does not survive the reset.
  for (size_t i = 0; i < 4; ++i) v.SetDouble(F::PickedWindow + 8 * i, 0);
}
