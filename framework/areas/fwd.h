#pragma once

// The screen widgets a screen's header names by pointer only.
class TkcCalEdit;
class TkcEdit;
class TkcNavigator;
class TkcPanel;
class TkcPopEdit;
class TktGrid;
