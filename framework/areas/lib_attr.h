#pragma once

// Every attribute object a screen declares its areas, edits and grids with.

#include "tkcareaattr.h"
#include "tkccaleditattr.h"
#include "tkceditattr.h"
#include "tkcgridattr.h"
#include "tkcgridcolattr.h"
#include "tkcgridcolattrs.h"
#include "tkcnumeditattr.h"
#include "tkcpopeditattr.h"
