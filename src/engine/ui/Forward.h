/*
 * Declares the widget classes for headers that need just pointers or references.
 */
#pragma once

namespace Engine {

class Button;
class Canvas;
class DropDown;
class FadeGroup;
class Image;
class InputField;
class PointerArea;
class ScrollList;
class Slider;
class Text;
class Widget;

} // namespace Engine
