#pragma once
// What stays of a line, arc or circle that a tool cuts back, lengthens or
// breaks: new lines and arcs in the look of the entity they replace (its
// layer, colour and line type; nothing else of it). The kinds that make
// them install the maker at program start (annotation/), so the tools stay
// above the kinds without knowing them. The old entity is never changed
// in place: it is erased and its pieces added through the caller's edit.
#include <functional>
#include <vector>

#include "model/entity_intersect.h"

class TEV_ENTITY;
class TevDrawing;
class TevEditTransaction;

// A line (a segment curve), an arc (an arc curve, degrees) or a circle (a
// circle curve, its centre and radius in the arc) at the tail of the
// drawing's entity list, on its nodes, in the look of like (the current
// primitive line type when like is no line, arc or circle); null for an
// arc of sweep below 0.0099999 degrees or a shape it does not make.
using TevCurvePieceMaker =
    std::function<TEV_ENTITY*(TevDrawing& drawing, const TEV_ENTITY& like, const TevCurve& piece)>;
void TevSetCurvePieceMaker(TevCurvePieceMaker maker);
// The piece by the installed maker; null when none is installed.
TEV_ENTITY* TevNewCurvePiece(TevDrawing& drawing, const TEV_ENTITY& like, const TevCurve& piece);

// The piece curves built by the helpers below.
TevCurve TevLinePiece(const GeoPoint2& from, const GeoPoint2& to);
TevCurve TevArcPiece(const GeoArc& circle, double start, double end);
TevCurve TevCirclePiece(const GeoPoint2& centre, double radius);

// Replaces the entity by the pieces through the edit: the pieces are made
// in its look, and the entity is deselected and erased. Returns how many
// pieces were made (an arc too short is left out). When none was made the
// entity goes only with eraseWhenNone (a trim took all of it); else it
// stays as it was. The pieces made are appended to made when given.
int TevReplaceByPieces(TevEditTransaction& edit, TEV_ENTITY& entity, const std::vector<TevCurve>& pieces,
                       bool eraseWhenNone, std::vector<TEV_ENTITY*>* made = nullptr);
