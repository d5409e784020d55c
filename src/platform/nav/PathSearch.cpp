#include "platform/nav/PathSearch.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>

namespace eng {
namespace {

// Detour's weight of the distance still to go against the distance walked.
constexpr float kHeuristicScale = 0.999f;

}  // namespace

PathSearch::PathSearch(const dtNavMesh& mesh, const dtQueryFilter& filter, int maxNodes)
    : mesh_(&mesh), maxNodes_(maxNodes) {
    const dtMeshTile* tile = nullptr;
    int tiles = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* t = mesh.getTile(i); t && t->header) {
            tile = t;
            tileIndex_ = static_cast<unsigned int>(i);
            ++tiles;
        }
    if (tiles != 1 || tile->header->offMeshConCount != 0 || maxNodes <= 0) return;
    base_ = mesh.getPolyRefBase(tile);
    salt_ = tile->salt;
    polyCount_ = tile->header->polyCount;
    polys_.resize(static_cast<size_t>(polyCount_));
    for (int i = 0; i < polyCount_; ++i) {
        const dtPoly& p = tile->polys[i];
        Poly& q = polys_[static_cast<size_t>(i)];
        q.firstEdge = static_cast<uint32_t>(edges_.size());
        q.areaCost = filter.getAreaCost(p.getArea());
        for (unsigned int l = p.firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            const dtLink& link = tile->links[l];
            if (!link.ref) continue;
            Edge e;
            e.to = IndexOf(link.ref);
            if (e.to < 0 || link.side != 0xff) return;  // another tile's polygon
            // A polygon the filter refuses is never entered: its links are left out.
            const dtPoly& to = tile->polys[e.to];
            if ((to.flags & filter.getIncludeFlags()) == 0 ||
                (to.flags & filter.getExcludeFlags()) != 0)
                continue;
            // The portal is that of the first link to the neighbour, as Detour finds it.
            const dtLink* first = &link;
            for (unsigned int k = p.firstLink; k != l; k = tile->links[k].next)
                if (tile->links[k].ref == link.ref) {
                    first = &tile->links[k];
                    break;
                }
            const float* left = &tile->verts[p.verts[first->edge] * 3];
            const float* right = &tile->verts[p.verts[(first->edge + 1) % p.vertCount] * 3];
            for (int c = 0; c < 3; ++c) e.mid[c] = (left[c] + right[c]) * 0.5f;
            edges_.push_back(e);
        }
        q.edgeCount = static_cast<uint32_t>(edges_.size()) - q.firstEdge;
    }
    nodes_.resize(polys_.size());
    heap_.resize(polys_.size());
    ready_ = true;
}

int PathSearch::IndexOf(dtPolyRef ref) const {
    if (!ref) return -1;
    unsigned int salt = 0, tile = 0, poly = 0;
    mesh_->decodePolyId(ref, salt, tile, poly);
    if (tile != tileIndex_ || salt != salt_ || poly >= static_cast<unsigned int>(polyCount_))
        return -1;
    return static_cast<int>(poly);
}

// Detour's node pool: a polygon's node is taken on its first visit in a search, while the
// budget lasts.
inline PathSearch::Node* PathSearch::Visit(int poly) {
    Node& n = nodes_[static_cast<size_t>(poly)];
    if (n.stamp == stamp_) return &n;
    if (used_ >= maxNodes_) return nullptr;
    ++used_;
    n.stamp = stamp_;
    n.parent = 0;
    n.cost = 0;
    n.total = 0;
    n.flags = 0;
    return &n;
}

// The open list is Detour's binary heap, moved the same way, so that nodes of equal cost come
// out in the same order; each entry holds a copy of its node's total (set whenever the node
// moves in it) for the comparisons.
inline void PathSearch::BubbleUp(uint32_t at, int poly) {
    const float total = nodes_[static_cast<size_t>(poly)].total;
    while (at > 0) {
        uint32_t parent = (at - 1) / 2;
        if (!(heap_[parent].total > total)) break;
        heap_[at] = heap_[parent];
        at = parent;
    }
    heap_[at] = {total, poly};
}

inline void PathSearch::TrickleDown(uint32_t at, int poly) {
    uint32_t child = at * 2 + 1;
    while (child < heapSize_) {
        if (child + 1 < heapSize_ && heap_[child].total > heap_[child + 1].total) ++child;
        heap_[at] = heap_[child];
        at = child;
        child = at * 2 + 1;
    }
    BubbleUp(at, poly);
}

inline int PathSearch::Pop() {
    int top = heap_[0].poly;
    --heapSize_;
    TrickleDown(0, heap_[heapSize_].poly);
    return top;
}

dtStatus PathSearch::FindPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos,
                              const float* endPos, dtPolyRef* path, int* pathCount, int maxPath) {
    if (!pathCount) return DT_FAILURE | DT_INVALID_PARAM;
    *pathCount = 0;
    const int start = ready_ ? IndexOf(startRef) : -1;
    const int end = ready_ ? IndexOf(endRef) : -1;
    if (start < 0 || end < 0 || !startPos || !dtVisfinite(startPos) || !endPos ||
        !dtVisfinite(endPos) || !path || maxPath <= 0)
        return DT_FAILURE | DT_INVALID_PARAM;
    if (start == end) {
        path[0] = startRef;
        *pathCount = 1;
        return DT_SUCCESS;
    }

    if (++stamp_ == 0) {  // wrapped: forget every node's search
        for (Node& n : nodes_) n.stamp = 0;
        stamp_ = 1;
    }
    used_ = 0;
    heapSize_ = 0;
    Node& first = *Visit(start);
    dtVcopy(first.pos, startPos);
    first.toEnd = dtVdist(startPos, endPos);  // read if a neighbour's search reaches it again
    first.total = first.toEnd * kHeuristicScale;
    first.flags = DT_NODE_OPEN;
    BubbleUp(heapSize_++, start);
    int lastBest = start;
    float lastBestCost = first.total;
    bool outOfNodes = false;

    while (heapSize_ > 0) {
        const int best = Pop();
        Node& b = nodes_[static_cast<size_t>(best)];
        b.flags = static_cast<uint8_t>((b.flags & ~DT_NODE_OPEN) | DT_NODE_CLOSED);
        if (best == end) {
            lastBest = best;
            break;
        }
        const int parent = static_cast<int>(b.parent) - 1;
        const Poly& bp = polys_[static_cast<size_t>(best)];
        for (uint32_t i = bp.firstEdge; i < bp.firstEdge + bp.edgeCount; ++i) {
            const Edge& e = edges_[i];
            if (e.to == parent) continue;
            Node* n = Visit(e.to);
            if (!n) {
                outOfNodes = true;
                continue;
            }
            if (n->flags == 0) {
                // Where a node sits is settled on its first visit, and with it its distance
                // to the end.
                dtVcopy(n->pos, e.mid);
                n->toEnd = dtVdist(n->pos, endPos);
            }
            // Written as Detour adds them: float sums in another order round differently.
            const float curCost = dtVdist(b.pos, n->pos) * bp.areaCost;
            float cost = 0, heuristic = 0;
            if (e.to == end) {
                const float endCost = n->toEnd * polys_[static_cast<size_t>(e.to)].areaCost;
                cost = b.cost + curCost + endCost;
            } else {
                cost = b.cost + curCost;
                heuristic = n->toEnd * kHeuristicScale;
            }
            const float total = cost + heuristic;
            if ((n->flags & (DT_NODE_OPEN | DT_NODE_CLOSED)) && total >= n->total) continue;
            n->parent = static_cast<uint32_t>(best) + 1;
            n->flags = static_cast<uint8_t>(n->flags & ~DT_NODE_CLOSED);
            n->cost = cost;
            n->total = total;
            if (n->flags & DT_NODE_OPEN) {
                // Rare (a few in a hundred visits): looked for, as Detour does.
                uint32_t at = 0;
                while (heap_[at].poly != e.to) ++at;
                BubbleUp(at, e.to);
            } else {
                n->flags = static_cast<uint8_t>(n->flags | DT_NODE_OPEN);
                BubbleUp(heapSize_++, e.to);
            }
            if (heuristic < lastBestCost) {
                lastBestCost = heuristic;
                lastBest = e.to;
            }
        }
    }

    dtStatus status = WritePath(lastBest, path, pathCount, maxPath);
    if (lastBest != end) status |= DT_PARTIAL_RESULT;
    if (outOfNodes) status |= DT_OUT_OF_NODES;
    return status;
}

// The chain of parents from the start; a path longer than `maxPath` keeps its start.
dtStatus PathSearch::WritePath(int last, dtPolyRef* path, int* pathCount, int maxPath) const {
    int length = 0;
    for (uint32_t at = static_cast<uint32_t>(last) + 1; at; at = nodes_[at - 1].parent) ++length;
    uint32_t at = static_cast<uint32_t>(last) + 1;
    for (int skip = length; skip > maxPath; --skip) at = nodes_[at - 1].parent;
    for (int i = std::min(length, maxPath) - 1; i >= 0; --i) {
        path[i] = base_ | static_cast<dtPolyRef>(at - 1);
        at = nodes_[at - 1].parent;
    }
    *pathCount = std::min(length, maxPath);
    return length > maxPath ? (DT_SUCCESS | DT_BUFFER_TOO_SMALL) : DT_SUCCESS;
}

}  // namespace eng
