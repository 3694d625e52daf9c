#include "triangle.h"

Triangle::Triangle(QQuickItem* parent)
    : QQuickItem(parent)
{
}

Triangle::~Triangle() = default;
