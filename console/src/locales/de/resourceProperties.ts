// Deutsche Texte der Seite mit den Ressourceneigenschaften.
const resourceProperties: Record<string, string> = {
  ResourceInfo: 'Die Ressource des gewählten Servers, deren Eigenschaften angezeigt werden.',
  Reason: 'Grund',
  AppType: 'Anwendungstyp',
  ResType: 'Ressourcentyp',
  SwitchBackOffIntelligent: 'Aus (Intelligent)',
  SwitchBackOnAutomatic: 'Ein (Automatisch)',
  ResourceIDInfo: 'Die auf dem Server eindeutige Kennung der Ressource.',
  ResourceStatusInfo: 'Der Zustand der Ressource auf dem gewählten Server.',
  ReasonInfo: 'Warum die Ressource in ihrem jetzigen Zustand ist.',
  AppTypeInfo: 'Der Anwendungstyp des Recovery Kits, das die Ressource schützt.',
  ResTypeInfo: 'Der Ressourcentyp des Recovery Kits, das die Ressource schützt.',
  Equivalencies: 'Äquivalenzen',
  EquivalenciesInfo: 'Die Server, auf die die Ressourcenhierarchie erweitert ist, in der Reihenfolge ihrer Failover-Priorität.',
  EquivServerInfo: 'Ein Server, der die Ressource hält.',
  EquivPriorityInfo: 'Die Failover-Priorität auf diesem Server: Je kleiner die Zahl, desto früher übernimmt der Server.',
  EquivTagInfo: 'Das Tag der Ressource auf diesem Server.',
  Relations: 'Beziehungen',
  RootResources: 'Stammressourcen',
  RootResourcesInfo: 'Die obersten Ressourcen der Hierarchien, zu denen diese Ressource gehört.',
  ParentResources: 'Übergeordnete Ressourcen',
  ParentInfo: 'Die Ressourcen, die von dieser Ressource abhängen.',
  ChildResources: 'Untergeordnete Ressourcen',
  ChildInfo: 'Die Ressourcen, von denen diese Ressource abhängt.',
  ReorderPriority: 'Prioritäten ändern',
};

export default resourceProperties;
