/*
 * Turns a module list into a graph and sorts it so that modules come after those they depend on.
 * TrySortModules first builds the graph, resolving declared types to nodes and placing late
 * modules behind the others, and then sorts it. A failure in either stage is logged and gives an
 * empty result. Sorting uses up the edge counts, so a graph serves for one sort.
 */
#include "framework/Core/Modules/ModuleDependencyResolver.h"

#include "engine/Core/Log.h"

namespace Velmor::Core {

using namespace Engine;

namespace {

using Modules = ModuleDependencyResolver::Modules;

class ModuleGraph {
public:
    bool BuildGraph(const Modules& modules) {
        if (!TryInitializeModules(modules)) return false;
        // Edges are pointers into _nodes, so all nodes must exist before the first edge; growing
        // the vector later would leave them dangling.
        for (Node& node : _nodes)
            for (const Type* dependency : node.dependencies)
                if (!TryAddDependency(node, *dependency)) return false;
        AddLateDependencies();
        return true;
    }

    /// Nothing when there is a cycle.
    std::optional<Modules> TopologicalSort() {
        std::vector<Node*> queue;
        for (Node& node : _nodes)
            if (node.inDegree == 0) queue.push_back(&node);

        Modules sorted;
        // Nothing is popped: sorted.size() is also the read position in the queue. For {A, B, C}
        // where A needs C, the queue starts as B, C and then gains A, which is also the result.
        while (sorted.size() < queue.size()) {
            const Node& next = *queue[sorted.size()];
            sorted.push_back(next.module);
            for (Node* dependent : next.dependents)
                if (--dependent->inDegree == 0) queue.push_back(dependent);
        }
        // Nodes on a cycle or behind one never reach zero. If A and B need each other and C is
        // free, only 1 of 3 is sorted.
        return sorted.size() == _nodes.size() ? std::optional(sorted) : std::nullopt;
    }

private:
    struct Node {
        Ref<AModule> module;
        std::vector<const Type*> dependencies;
        bool isLate = false;
        std::vector<Node*> dependents;
        int inDegree = 0;
    };

    bool TryInitializeModules(const Modules& modules) {
        for (size_t index = 0; index < modules.size(); ++index) {
            const Ref<AModule>& module = modules[index];
            if (!module) {
                Log::Error("Module at index {} is null.", index);
                return false;
            }
            // A module listed twice gets one node, so the sorted list can be shorter than the
            // input.
            if (std::ranges::count(_nodes, module, &Node::module) > 0) continue;

            const auto* declared = module->GetType().FindAttribute<ModuleDependencyAttribute>();
            _nodes.push_back(declared ? Node{module, declared->Dependencies, declared->LateInitialization}
                                      : Node{module});
        }
        return true;
    }

    bool TryAddDependency(Node& dependent, const Type& type) {
        // The first match in list order satisfies the dependency; further matches get no edge.
        const auto found = std::ranges::find_if(_nodes, [&](Node& node) { return node.module->GetType().Is(type); });
        if (found == _nodes.end()) {
            Log::Error("Module {} depends on missing module type {}.", dependent.module->Name(), type.Name());
            return false;
        }
        // AddLateDependencies puts every non-late module before every late one, so this edge would
        // always close a cycle. Refusing it here names the two modules.
        if (found->isLate && !dependent.isLate) {
            Log::Error("Non-late module {} depends on late-initialized module {} — this is not allowed when using "
                       "LateInitialization.",
                       dependent.module->Name(), found->module->Name());
            return false;
        }
        AddEdge(*found, dependent);
        return true;
    }

    void AddLateDependencies() {
        for (Node& early : _nodes)
            for (Node& late : _nodes)
                if (!early.isLate && late.isLate) AddEdge(early, late);
    }

    static void AddEdge(Node& first, Node& then) {
        if (std::ranges::count(first.dependents, &then) > 0) return;
        first.dependents.push_back(&then);
        ++then.inDegree;
    }

    std::vector<Node> _nodes;
};

}

std::optional<Modules> ModuleDependencyResolver::TrySortModules(const Modules& modules) {
    ModuleGraph graph;
    if (!graph.BuildGraph(modules)) return std::nullopt;

    std::optional<Modules> sorted = graph.TopologicalSort();
    if (!sorted) Log::Error("Cycle detected in module dependencies.");
    return sorted;
}

}
