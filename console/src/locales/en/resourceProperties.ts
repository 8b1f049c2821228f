// English texts of the resource properties page.
const resourceProperties: Record<string, string> = {
  ResourceInfo: 'The resource of the selected server whose properties are shown.',
  Reason: 'Reason',
  AppType: 'Application Type',
  ResType: 'Resource Type',
  SwitchBackOffIntelligent: 'Off (Intelligent)',
  SwitchBackOnAutomatic: 'On (Automatic)',
  ResourceIDInfo: 'The identifier of the resource, unique on the server.',
  ResourceStatusInfo: 'The state of the resource on the selected server.',
  ReasonInfo: 'Why the resource is in its present state.',
  AppTypeInfo: 'The application type of the recovery kit that protects the resource.',
  ResTypeInfo: 'The resource type of the recovery kit that protects the resource.',
  Equivalencies: 'Equivalencies',
  EquivalenciesInfo: 'The servers on which the resource hierarchy is extended, in failover priority order.',
  EquivServerInfo: 'A server that holds the resource.',
  EquivPriorityInfo: 'The failover priority on that server: the lower the number, the earlier the server takes over.',
  EquivTagInfo: 'The tag of the resource on that server.',
  Relations: 'Relations',
  RootResources: 'Root Resources',
  RootResourcesInfo: 'The top resources of the hierarchies this resource belongs to.',
  ParentResources: 'Parent Resources',
  ParentInfo: 'The resources that depend on this resource.',
  ChildResources: 'Child Resources',
  ChildInfo: 'The resources this resource depends on.',
  ReorderPriority: 'Reorder Priorities',
};

export default resourceProperties;
