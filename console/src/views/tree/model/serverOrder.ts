// The new server order after a header is dropped onto another.
export function reorderServers(savedOrder: string[], currentNames: string[], dragged: string, target: string): string[] {
  const order = [...(savedOrder.length > 0 ? savedOrder : currentNames)];
  const from = order.indexOf(dragged);
  const to = order.indexOf(target);
  if (from < 0 || to < 0 || from === to) return order;
  order.splice(from, 1);
  order.splice(to, 0, dragged);
  return order;
}
