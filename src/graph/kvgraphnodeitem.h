#pragma once

#include <QQuickItem>
#include <QSGGeometry>
#include <QSGNode>


// Base of the scene-graph items that build their node tree once and then only
// rewrite vertices: node creation, colour updates that touch a material only
// when its colour changed, and the redraw request. The marking and the redraw
// request go through virtual hooks so that a test can watch them without a window.
class KvGraphNodeItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvGraphNodeItem(QQuickItem* parent = nullptr);
    ~KvGraphNodeItem() override;

    // True when the item is large enough to draw; below one pixel (before
    // layout) every vertex collapses to (0, 0) and outputs keep their values.
    bool drawable() const { return width() >= 1 && height() >= 1; }

protected:
    // Stores a changed input, signals it and asks for a redraw.
    template<typename T, typename Item>
    void setInput(T& field, const T& value, void (Item::*signal)())
    {
        if (field == value)
            return;
        field = value;
        emit(static_cast<Item*>(this)->*signal)();
        requestRedraw();
    }

    // A geometry node of `count` two-float points with its own flat-colour
    // material, owning both.
    static QSGGeometryNode* makeNode(int count, QSGGeometry::DrawingMode mode = QSGGeometry::DrawTriangleStrip);
    // Child `index` of `root` as appended by makeNode; the root itself for -1.
    static QSGGeometryNode* nodeAt(QSGNode* root, int index);

    // Sets the material colour only when it differs.
    void setNodeColour(QSGGeometryNode* node, const QColor& colour);
    // Marks the geometry dirty and returns its vertices for rewriting.
    QSGGeometry::Point2D* rewrite(QSGGeometryNode* node);
    // Every vertex of the node at (0, 0).
    void collapse(QSGGeometryNode* node);
    // Collapses a geometry root and all its children when the item is too
    // small to draw; true when it did.
    bool collapsedBeforeLayout(QSGGeometryNode* root);

    virtual void markNode(QSGNode* node, QSGNode::DirtyState state);
    virtual void requestRedraw();

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};
