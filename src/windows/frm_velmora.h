#pragma once
class FRMVelmora { public: void show() {} };
