#pragma once
// Detour's A* path search (dtNavMeshQuery::findPath) over a flat copy of a one-tile mesh's
// polygon graph: the same polygons, node positions, costs, open-list order and node budget,
// hence the same path and status bit for bit, without Detour's reference decoding, portal
// search and node hash on every step. It matters for a path to a point the start cannot
// reach: the search then visits every polygon it can reach, and a bot asks for one each frame.
// Internal to the navigation module (NavMesh); main-thread only, like the mesh's queries.
#include <DetourNavMesh.h>

#include <cstdint>
#include <vector>

class dtQueryFilter;

namespace eng {

class PathSearch {
  public:
    /// Copies the graph of `mesh` with what `filter` lets through (later changes to either are
    /// not seen). `maxNodes` is the node pool of the query it stands in for. Meshes of several
    /// tiles or with off-mesh links are left to Detour: ready() is false.
    PathSearch(const dtNavMesh& mesh, const dtQueryFilter& filter, int maxNodes);

    bool ready() const { return ready_; }

    /// As dtNavMeshQuery::findPath with the filter and node pool given at construction:
    /// the polygons from `startRef` to `endRef` (or to the one nearest `endPos` when the end
    /// cannot be reached) into `path`, at most `maxPath` of them.
    dtStatus FindPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos,
                      const float* endPos, dtPolyRef* path, int* pathCount, int maxPath);

  private:
    struct Poly {
        uint32_t firstEdge = 0;  ///< into edges_: its links in Detour's order, to what the
                                 ///< filter lets the search enter
        uint32_t edgeCount = 0;
        float areaCost = 1;
    };
    struct Edge {
        int32_t to = -1;  ///< neighbour's poly index
        float mid[3]{};   ///< the portal's midpoint, where a node first reached over it sits
    };
    struct Node {
        float pos[3];
        float toEnd;  ///< metres from pos to the search's end
        float cost;
        float total;
        uint32_t parent;  ///< poly index + 1; 0 for none
        uint32_t stamp;   ///< search the node belongs to; older ones count as unvisited
        uint8_t flags;    ///< Detour's DT_NODE_OPEN / DT_NODE_CLOSED
    };

    int IndexOf(dtPolyRef ref) const;
    Node* Visit(int poly);
    void BubbleUp(uint32_t at, int poly);
    void TrickleDown(uint32_t at, int poly);
    int Pop();
    dtStatus WritePath(int last, dtPolyRef* path, int* pathCount, int maxPath) const;

    const dtNavMesh* mesh_;
    bool ready_ = false;
    dtPolyRef base_ = 0;
    unsigned int tileIndex_ = 0;
    unsigned int salt_ = 0;
    int polyCount_ = 0;
    int maxNodes_ = 0;
    std::vector<Poly> polys_;
    std::vector<Edge> edges_;
    std::vector<Node> nodes_;
    struct Open {
        float total;
        int poly;
    };
    std::vector<Open> heap_;
    uint32_t heapSize_ = 0;
    uint32_t stamp_ = 0;
    int used_ = 0;  ///< nodes taken this search, against maxNodes_
};

}  // namespace eng
