/*
 * Analyses a footing under one column as a rectangular plate on springs, with a deflection and two
 * slopes at each mesh node. Analyze sets the geometry in the footing's own axes, then the mesh,
 * the column loads, one element matrix shared by all the equal elements, and last the band system.
 * The solution replaces the loads in the same matrix, so after a solve loads holds displacements.
 * Design copies those at twelve points into the footing and frees the matrix, while
 * ShowDisplacements keeps it for TakeDisplacements.
 */
#include "analysis/singular_foundation_analyzer.h"

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/band_solver.h"
#include "analysis/column_foot_forces.h"
#include "analysis/matrix.h"
#include "core/entity_outline.h"
#include "model/entity_points.h"
#include "model/structural_settings.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"

namespace singular_foundation_analyzer {

// The twelve monomials of the element's deflection and their derivatives.
struct Monomials {
  // All six lists share one term order, since the stiffness sums pair them by index.
  double p[12], px[12], py[12], pxx[12], pyy[12], pxy[12];
};

// At x = 2, y = 1 the term x³y (index 10) gives p 8, px 12, py 8, pxx 12, pyy 0 and pxy 12.
Monomials MonomialsAt(double x, double y) {
  Monomials m{};
  const double x2 = x * x, y2 = y * y;
  const double p[12] = {1, x, y, x2, x * y, y2, x2 * x, x2 * y, x * y2, y2 * y, x2 * x * y, x * y2 * y};
  const double px[12] = {0, 1, 0, 2 * x, y, 0, 3 * x2, 2 * x * y, y2, 0, 3 * x2 * y, y2 * y};
  const double py[12] = {0, 0, 1, 0, x, 2 * y, 0, x2, 2 * x * y, 3 * y2, x2 * x, 3 * x * y2};
  const double pxx[12] = {0, 0, 0, 2, 0, 0, 6 * x, 2 * y, 0, 0, 6 * x * y, 0};
  const double pyy[12] = {0, 0, 0, 0, 0, 2, 0, 0, 2 * x, 6 * y, 0, 6 * x * y};
  const double pxy[12] = {0, 0, 0, 0, 1, 0, 0, 2 * x, 2 * y, 0, 3 * x2, 3 * y2};
  for (int k = 0; k < 12; ++k)
    m.p[k] = p[k], m.px[k] = px[k], m.py[k] = py[k], m.pxx[k] = pxx[k], m.pyy[k] = pyy[k], m.pxy[k] = pxy[k];
  return m;
}

// Inverts a 12 x 12 matrix in place by Gauss-Jordan elimination with row
// pivoting; false when it is singular.
bool Invert12(double a[12][12]) {
  // Starts as the identity and takes every row operation done on a, so it ends as the inverse. On
  // failure a is left partly reduced.
  double inv[12][12] = {};
  for (int i = 0; i < 12; ++i) inv[i][i] = 1;
  for (int c = 0; c < 12; ++c) {
    // Taking the largest entry left in the column avoids a division by a zero or tiny diagonal.
    int pivot = c;
    for (int r = c + 1; r < 12; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    if (std::fabs(a[pivot][c]) < 1e-300) return false;
    for (int k = 0; k < 12; ++k) std::swap(a[c][k], a[pivot][k]), std::swap(inv[c][k], inv[pivot][k]);
    // The pivot is copied first, because the loop turns a[c][c] into 1 on its way and the later
    // columns would then be divided by 1. The factor f below is copied for the same reason.
    const double d = a[c][c];
    for (int k = 0; k < 12; ++k) a[c][k] /= d, inv[c][k] /= d;
    for (int r = 0; r < 12; ++r) {
      if (r == c || a[r][c] == 0) continue;
      const double f = a[r][c];
      for (int k = 0; k < 12; ++k) a[r][k] -= f * a[c][k], inv[r][k] -= f * inv[c][k];
    }
  }
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 12; ++k) a[i][k] = inv[i][k];
  return true;
}

// Moves a bound outward for sign 1 on an upper and −1 on a lower bound: 2 becomes 2.0000003. The
// absolute part keeps a margin when the bound is 0.
double Widened(double bound, double sign) { return bound + sign * (1e-7 * std::fabs(bound) + 1e-7); }

}  // namespace singular_foundation_analyzer

namespace sfa = singular_foundation_analyzer;

void TEV_SINGULAR_FOUNDATION_ANALYZER::PlateStiffness(double a, double b, double e, double t, double nu,
                                                      double k[12][12]) {
  // The deflection is a twelve-term polynomial fitted to the corner
  // freedoms; its curvatures are at most bilinear, so 3 x 3 Gauss points
  // integrate the energy exactly: the closed form, evaluated.
  const double corners[4][2] = {{-a / 2, -b / 2}, {a / 2, -b / 2}, {a / 2, b / 2}, {-a / 2, b / 2}};
  // Maps the polynomial's coefficients to the corner freedoms, three rows a corner: w, ∂w/∂x and
  // −∂w/∂y. The minus sign fixes the sense of the second slope for the soil matrix, the load
  // vector and the column moments alike.
  double c[12][12];
  for (int n = 0; n < 4; ++n) {
    const sfa::Monomials m = sfa::MonomialsAt(corners[n][0], corners[n][1]);
    for (int q = 0; q < 12; ++q) c[3 * n][q] = m.p[q], c[3 * n + 1][q] = m.px[q], c[3 * n + 2][q] = -m.py[q];
  }
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) k[i][j] = 0;
  // A side of zero makes the fit singular, and the stiffness then stays zero.
  if (!sfa::Invert12(c)) return;
  // The bending rigidity of the plate per unit width.
  const double d = e * t * t * t / (12 * (1 - nu * nu));
  const double g[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)};
  const double w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  double kp[12][12] = {};  // in the monomials' coefficients
  for (int gx = 0; gx < 3; ++gx)
    for (int gy = 0; gy < 3; ++gy) {
      const sfa::Monomials m = sfa::MonomialsAt(g[gx] * a / 2, g[gy] * b / 2);
      // The factor a b / 4 scales the −1 to 1 square to the element. The nine weight products add
      // up to 4, so for 0.5 x 0.4 they cover the area 0.2.
      const double weight = w[gx] * w[gy] * a * b / 4 * d;
      for (int p = 0; p < 12; ++p)
        for (int q = 0; q < 12; ++q)
          kp[p][q] += weight * (m.pxx[p] * m.pxx[q] + m.pyy[p] * m.pyy[q] + nu * (m.pxx[p] * m.pyy[q] + m.pyy[p] * m.pxx[q]) +
                                2 * (1 - nu) * m.pxy[p] * m.pxy[q]);
    }
  // K = C^-T kp C^-1.
  double tmp[12][12] = {};
  // From here c holds the inverse, which takes corner freedoms to coefficients.
  for (int p = 0; p < 12; ++p)
    for (int j = 0; j < 12; ++j)
      for (int q = 0; q < 12; ++q) tmp[p][j] += kp[p][q] * c[q][j];
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double s = 0;
      for (int p = 0; p < 12; ++p) s += c[p][i] * tmp[p][j];
      k[i][j] = s;
    }
  // Evens out rounding between the two halves, as Assemble reads one entry of each pair.
  for (int i = 0; i < 12; ++i)
    for (int j = i + 1; j < 12; ++j) k[i][j] = k[j][i] = 0.5 * (k[i][j] + k[j][i]);
}

void TEV_SINGULAR_FOUNDATION_ANALYZER::SoilStiffness(double a, double b, double ks, double k[12][12]) {
  // Upper triangle of the consistent spring matrix, times k a b / 1225.
  const double ab = a * b, a2 = a * a, b2 = b * b;
  const double upper[12][12] = {
      {169, 23 * a, -23 * b, 58, -8 * a, -14 * b, 20, -4 * a, 4 * b, 58, 14 * a, 8 * b},
      {0, 4 * a2, -3 * ab, 8 * a, -a2, -ab, 4 * a, -a2, ab, 14 * a, 3 * a2, ab},
      {0, 0, 4 * b2, -14 * b, ab, 3 * b2, -4 * b, ab, -b2, -8 * b, -ab, -b2},
      {0, 0, 0, 169, -23 * a, -23 * b, 58, -14 * a, 8 * b, 20, 4 * a, 4 * b},
      {0, 0, 0, 0, 4 * a2, 3 * ab, -14 * a, 3 * a2, -ab, -4 * a, -a2, -ab},
      {0, 0, 0, 0, 0, 4 * b2, -8 * b, ab, -b2, -4 * b, -ab, -b2},
      {0, 0, 0, 0, 0, 0, 169, -23 * a, 23 * b, 58, 8 * a, 14 * b},
      {0, 0, 0, 0, 0, 0, 0, 4 * a2, -3 * ab, -8 * a, -a2, -ab},
      {0, 0, 0, 0, 0, 0, 0, 0, 4 * b2, 14 * b, ab, 3 * b2},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 169, 23 * a, 23 * b},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4 * a2, 3 * ab},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4 * b2},
  };
  const double f = ks * ab / 1225;
  // Reads the table from the diagonal rightward and mirrors it, so the zeros below the diagonal
  // are never used.
  for (int i = 0; i < 12; ++i)
    for (int j = i; j < 12; ++j) k[i][j] = k[j][i] = f * upper[i][j];
}

void TEV_SINGULAR_FOUNDATION_ANALYZER::UnitLoadVector(double a, double b, double f[12]) {
  const double ra = a / 24, rb = b / 24;
  // The four deflection shares add up to 1, so an element of 0.5 x 0.4 passes 0.05 to each corner
  // and 0.2 in all. The slope terms cancel in pairs between neighbouring elements of equal size.
  const double v[12] = {0.25, ra, -rb, 0.25, -ra, -rb, 0.25, -ra, rb, 0.25, ra, rb};
  for (int i = 0; i < 12; ++i) f[i] = v[i] * a * b;
}

TEV_SINGULAR_FOUNDATION_ANALYZER::TEV_SINGULAR_FOUNDATION_ANALYZER(
    const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY* footing_, double fck,
    std::function<double(const TEV_COLUMN_ENTITY&)> columnAngle)
    : footing(footing_), settings_(settings), columnAngle_(std::move(columnAngle)) {
  // A negative strength counts as 0, which keeps the root real. For fck 225 this is (10270 x 15 +
  // 140000) x 10 = 2940500 t/m².
  E = (10270 * std::sqrt(std::max(fck, 0.0)) + 140000) * 10;
  // The sloping footing is analysed with one mean thickness: 0.3 at the side and 0.7 at the column
  // give 0.5.
  if (footing) t = (footing->heightAtSide + footing->heightAtColumn) * 0.5;
  ks_ = TevStructSubView(settings_, TevStructSub::kMaterials).Double(TevMaterials::kAnalysis240);
}

TEV_SINGULAR_FOUNDATION_ANALYZER::~TEV_SINGULAR_FOUNDATION_ANALYZER() = default;

void TEV_SINGULAR_FOUNDATION_ANALYZER::ToFootingAxes(const GeoPoint2& plan, double* x, double* y) const {
  // Turns the plan back by the footing's angle about innerCentre, so both must be set before a
  // call. At 90 degrees a point 1 above the centre in plan lands at x = 1, y = 0.
  const double c = std::cos(-angle_), s = std::sin(-angle_);
  const double ux = plan.x - innerCentre.x, uy = plan.y - innerCentre.y;
  *x = ux * c - uy * s;
  *y = ux * s + uy * c;
}

bool TEV_SINGULAR_FOUNDATION_ANALYZER::SetUpGeometry() {
  if (!footing || footing->PointCount() < 4) return false;
  angle_ = footing->planAngle * 0.01745329251994329577;
  // The origin of the footing axes is the middle of the inner rectangle, so x1 = −x2 and y1 = −y2
  // up to rounding.
  innerCentre = {(footing->innerLL.x + footing->innerUR.x) / 2, (footing->innerLL.y + footing->innerUR.y) / 2};
  ToFootingAxes(footing->Corner(3), &x3, &y3);
  ToFootingAxes(footing->Corner(1), &x4, &y4);
  ToFootingAxes(footing->innerLL, &x1, &y1);
  ToFootingAxes(footing->innerUR, &x2, &y2);
  innerLength = y2 - y1, innerWidth = x2 - x1;
  length = y4 - y3, width = x4 - x3;
  // Reversed corners give a negative side and are refused here, as are NaN and infinite sizes,
  // before the mesh divides them.
  return length > 1e-7 && width > 1e-7 && std::isfinite(length) && std::isfinite(width);
}

void TEV_SINGULAR_FOUNDATION_ANALYZER::SetUpMesh() {
  // With nodes numbered row by row along x, opposite corners of an element lie nx + 2 nodes apart.
  // For nx = 10 the largest equation offset is 3 x 12 + 2 = 38, and the diagonal makes it 39.
  halfBand = 3 * (nx + 1) + 6;
  equationCount = 3 * (ny + 1) * (nx + 1);
  dx = width / nx, dy = length / ny;
  elementCount = nx * ny;
}

void TEV_SINGULAR_FOUNDATION_ANALYZER::ElementEquations(int32_t i, int32_t j, int32_t eq[12]) const {
  // The corners must keep the order used in PlateStiffness, SoilStiffness and UnitLoadVector, or
  // their entries would land on the wrong nodes.
  const int32_t nodes[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
  for (int n = 0; n < 4; ++n) {
    const int32_t first = NodeEquations(nodes[n][0], nodes[n][1]);
    for (int k = 0; k < 3; ++k) eq[3 * n + k] = first + k;
  }
}

bool TEV_SINGULAR_FOUNDATION_ANALYZER::BuildLoads() {
  // The inner rectangle is widened slightly so that nodes on its edge count as under the column in
  // spite of rounding.
  const double lx = sfa::Widened(x1, -1), hx = sfa::Widened(x2, 1);
  const double ly = sfa::Widened(y1, -1), hy = sfa::Widened(y2, 1);
  auto inside = [&](const GeoPoint2& p) { return p.x >= lx && p.x <= hx && p.y >= ly && p.y <= hy; };
  innerNodeCount = 0;
  for (int32_t j = 0; j <= ny; ++j)
    for (int32_t i = 0; i <= nx; ++i)
      if (inside(NodePoint(i, j))) ++innerNodeCount;
  loads = std::make_unique<TEV_MATRIX>(equationCount, loadCaseCount);
  if (loads->Failed()) return false;
  TEV_COLUMN_ENTITY* column = footing->Column();
  if (!column) return false;
  // The column's centroid picks the node of the moments.
  std::vector<GeoPoint2> outline = TevGetEntityPoints(*column);
  GeoPoint2 centre = TevGetFirstNodePoint(*column);
  if (!outline.empty()) {
    TevEntityOutline view{outline.data(), static_cast<int>(outline.size()), {}, nullptr, 0};
    // When no centroid can be had, the centre of the vertices stands in; with an empty outline the
    // first node point is kept.
    if (TevEntityCentroid(view, &centre.x, &centre.y) != 0) TevEntityVertexCentre(view, &centre);
  }
  double cx = 0, cy = 0;
  ToFootingAxes(centre, &cx, &cy);
  // A column beside its footing has nothing to stand on: not analysed.
  if (cx < sfa::Widened(x3, -1) || cx > sfa::Widened(x4, 1) || cy < sfa::Widened(y3, -1) || cy > sfa::Widened(y4, 1))
    return false;
  NearestNode(cx, cy, &momentNodeI, &momentNodeJ);
  // A column between nodes: its whole axial force to the nearest node.
  axialAtNearest = innerNodeCount == 0;
  const TevByteView settings = TevStructSubView(settings_, TevStructSub::kFooting);
  const bool moments = settings.Byte(TevFootingDesign::kFlag24) != 0;
  const bool earthquake = settings.Byte(TevFootingDesign::kFlag25) != 0;
  const int32_t momentEq = NodeEquations(momentNodeI, momentNodeJ);
  // The column's angle relative to the footing; a callback given to the constructor overrides the
  // column's own angle.
  const double turn = (columnAngle_ ? columnAngle_(*column) : column->planAngle) - footing->planAngle;
  for (int c = 1; c <= loadCaseCount; ++c) {
    // The column's compression loads the plate downward; its moment about
    // the footing's y turns ∂w/∂x, the one about x turns −∂w/∂y.
    const TevColumnFootForces foot = TevColumnFoot(*column, c - 1, turn);
    // Cases 1 to 4 take the axial force only when the earthquake byte is set, later cases take it
    // regardless. The moments depend on their own byte in all cases.
    const double p = earthquake || c > 4 ? foot.down : 0;
    const double m1 = moments ? foot.aboutY : 0;
    const double m2 = moments ? foot.aboutX : 0;
    if (axialAtNearest) {
      *loads->At(momentEq, c) += p;
    } else {
      // Each node under the column takes an equal part: 45 over 9 nodes is 5 each. The moments
      // still go to the single node nearest the centroid.
      const double share = p / innerNodeCount;
      for (int32_t j = 0; j <= ny; ++j)
        for (int32_t i = 0; i <= nx; ++i)
          if (inside(NodePoint(i, j))) *loads->At(NodeEquations(i, j), c) += share;
    }
    *loads->At(momentEq + 1, c) += m1;
    *loads->At(momentEq + 2, c) += m2;
  }
  return true;
}

void TEV_SINGULAR_FOUNDATION_ANALYZER::ElementMatrix() {
  PlateStiffness(dx, dy, E, t, nu, element);
  // A bed stiffness of practically zero adds nothing, so the soil matrix is skipped.
  if (std::fabs(ks_) > 1e-7) {
    double soil[12][12];
    SoilStiffness(dx, dy, ks_, soil);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) element[i][j] += soil[i][j];
  }
  const TevByteView m = TevStructSubView(settings_, TevStructSub::kMaterials);
  // Plate weight plus the layer above the mean thickness. With column height 0.7, t 0.5 and
  // elevation −1, the second factor is 0.7 − 0.5 + 1 = 1.2.
  const double q = m.Double(TevMaterials::kConcreteUnitWeight) * t +
                   m.Double(TevMaterials::kMaterial160) * (footing->heightAtColumn - t - footing->elevation);
  // Fills the vector for a unit load first; the loop after it scales that to q.
  UnitLoadVector(dx, dy, elementLoad);
  for (double& f : elementLoad) f *= q;
}

bool TEV_SINGULAR_FOUNDATION_ANALYZER::Assemble() {
  stiffness = std::make_unique<TEV_MATRIX>(equationCount, halfBand);
  if (stiffness->Failed()) return false;
  // Cases count from 1 here, and the plate's uniform load enters this one alone, on top of the
  // column loads BuildLoads has already placed.
  const int deadCase = 5;
  int32_t eq[12];
  for (int32_t j = 0; j < ny; ++j)
    for (int32_t i = 0; i < nx; ++i) {
      ElementEquations(i, j, eq);
      for (int r = 0; r < 12; ++r) {
        *loads->At(eq[r], deadCase) += elementLoad[r];
        // A row starts at its diagonal, so the pair of equations 7 and 12 is kept in row 7 at
        // offset 5. The mirrored entry is skipped, as symmetry implies it.
        double* row = stiffness->Row(eq[r]);
        for (int c = 0; c < 12; ++c)
          if (eq[c] >= eq[r]) row[eq[c] - eq[r]] += element[r][c];
      }
    }
  return true;
}

bool TEV_SINGULAR_FOUNDATION_ANALYZER::Solve(TevBandProgress* progress) {
  TevBandPolicy policy;
  policy.progress = progress;
  const TevBandResult result = TevSolveBand(*stiffness, *loads, equationCount, halfBand, loadCaseCount, policy);
  // The band matrix is of no use after the elimination, and Assemble builds a new one for the next
  // analysis.
  stiffness.reset();
  return result.ok;
}

bool TEV_SINGULAR_FOUNDATION_ANALYZER::Analyze(TevBandProgress* progress) {
  // The geometry must be known before the mesh, and the mesh before the loads, as each step sizes
  // or places the next.
  if (!footing || !footing->Column() || !SetUpGeometry()) return false;
  SetUpMesh();
  if (!BuildLoads()) return false;
  ElementMatrix();
  return Assemble() && Solve(progress);
}

double TEV_SINGULAR_FOUNDATION_ANALYZER::Settlement(int32_t i, int32_t j, int loadCase) const {
  // Valid only after a successful analysis and while loads is still held; loadCase counts from 1.
  return *loads->At(NodeEquations(i, j), loadCase);
}

void TEV_SINGULAR_FOUNDATION_ANALYZER::NearestNode(double x, double y, int32_t* ni, int32_t* nj) const {
  double best = 1.7e200;
  *ni = *nj = 0;
  for (int32_t j = 0; j <= ny; ++j)
    for (int32_t i = 0; i <= nx; ++i) {
      const GeoPoint2 p = NodePoint(i, j);
      const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
      // The strict comparison leaves a tie with the node met first, the one with the lower j and
      // then the lower i.
      if (d < best) best = d, *ni = i, *nj = j;
    }
}

double TEV_SINGULAR_FOUNDATION_ANALYZER::SettlementNear(double x, double y, int loadCase) const {
  int32_t i = 0, j = 0;
  NearestNode(x, y, &i, &j);
  return Settlement(i, j, loadCase);
}

GeoPoint2 TevFootingResultPoint(const TEV_SINGULAR_FOUNDATION_ANALYZER& a, int row) {
  // Walks round the footing from the corner (x3, y4): down the x3 side, along y3, up the x4 side
  // and back along y4, stopping at the lines of the inner rectangle. A row outside 0 to 11 gives
  // the first point.
  const GeoPoint2 points[12] = {{a.x3, a.y4}, {a.x3, a.y2}, {a.x3, a.y1}, {a.x3, a.y3}, {a.x1, a.y3}, {a.x2, a.y3},
                                {a.x4, a.y3}, {a.x4, a.y1}, {a.x4, a.y2}, {a.x4, a.y4}, {a.x2, a.y4}, {a.x1, a.y4}};
  return points[row < 0 || row > 11 ? 0 : row];
}

bool TEV_SINGULAR_FOUNDATION_ANALYZER::Design(const std::function<void(TEV_SINGULAR_FOUNDATION_ENTITY&)>& design,
                                              TevBandProgress* progress) {
  if (!Analyze(progress)) return false;
  // The node of each point is the same in every case.
  for (int r = 0; r < 12; ++r) {
    const GeoPoint2 p = TevFootingResultPoint(*this, r);
    int32_t i = 0, j = 0;
    NearestNode(p.x, p.y, &i, &j);
    // The footing's results count cases from 0, the solution from 1.
    for (int c = 1; c <= loadCaseCount; ++c) footing->SetResult(r, c - 1, Settlement(i, j, c));
  }
  // Settlement and TakeDisplacements have nothing to read after this, so the results must be
  // stored first. The design callback runs on those stored values.
  loads.reset();
  if (design) design(*footing);
  return true;
}

bool TEV_SINGULAR_FOUNDATION_ANALYZER::ShowDisplacements(TevBandProgress* progress) { return Analyze(progress); }

// Hands the matrix over to the caller; a second call returns null, and Settlement can no longer be
// used.
std::unique_ptr<TEV_MATRIX> TEV_SINGULAR_FOUNDATION_ANALYZER::TakeDisplacements() { return std::move(loads); }
