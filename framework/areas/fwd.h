#pragma once

// The framework classes a screen's header names by pointer only.
class TkcCalEdit;
class TkcEdit;
class TkcLabel;
class TkcNavigator;
class TkcNumEdit;
class TkcPanel;
class TkcPopEdit;
class TktGrid;
namespace framework::grid {
class GridPager;
}
