#pragma once
// The graph views of the curve control put into the control's view handler tables. The program
// does it once at start, before it makes its controls; a test does it before it shows a graph.

void InstallGraphViews();
