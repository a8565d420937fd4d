#pragma once

#include <QString>

// What a node of the main form's program tree stands for. A program entry of
// the user's own menu shares the very object of its catalogue node.
struct TNodeData
{
    QString NODCDE; // the catalogue's PRONUM; "M" + position for a group of the own menu
    QString PROIDD; // program id, or "GRP" for a group
    QString PRONME; // caption
    QString PRODSC; // description
    QString USECHK; // "Y": in use
    QString MYMENU; // "Y" once the node belongs to, or was placed in, the own menu
};
