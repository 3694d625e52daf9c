#pragma once

#include <QColor>
#include <QSGGeometry>

class QSGGeometryNode;
class QSGNode;

// The node trees of the graph items: a plain root with geometry children in a
// fixed order, each owning a two-float geometry and a flat-colour material.
// The tree is built once; afterwards vertices are rewritten in place and a
// material only changes when its colour does.
namespace KvGeometryNodes {

QSGGeometryNode* make(int vertexCount, QSGGeometry::DrawingMode mode, float lineWidth = 1);
QSGGeometryNode* child(QSGNode* root, int index);
QSGGeometry::Point2D* vertices(QSGGeometryNode* node);
// Reallocates when the count differs (all vertices start at (0, 0)).
void resize(QSGGeometryNode* node, int vertexCount);
void setColor(QSGGeometryNode* node, const QColor& colour);
// Every vertex at (0, 0): the part is hidden but keeps its count.
void collapse(QSGGeometryNode* node);
// Marks every child's geometry dirty after the vertices were rewritten.
void markGeometryDirty(QSGNode* root);

// A ring of `steps` + 1 outer/inner pairs around (x, y), as a triangle strip.
void ring(QSGGeometryNode* node, float x, float y, float outer, float inner, int steps);
// A disc of radius r around (x, y) as centre-first triples (previous point,
// point, centre) over `steps` sectors, with the centre again at both ends.
void disc(QSGGeometryNode* node, float x, float y, float r, int steps);

// The Q bar of a band handle at (x, y) for Q row q, pointing towards the
// middle of an item `width` wide: a two-pixel bar from `gap` beside the handle
// to a dot of radius 3.5 (`dotSteps` sectors) whose centre lies
// (410 − 6q) / 2 + `reach` from the handle.
void qBar(QSGGeometryNode* bar, QSGGeometryNode* dot, int x, int y, int q, qreal width, int gap, int reach,
          int dotSteps);

// The colour with the given alpha (0 … 255).
QColor withAlpha(QColor colour, int alpha);

} // namespace KvGeometryNodes
