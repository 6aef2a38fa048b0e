using System;

namespace Vantrel.Xml
{
    /// <summary>
    /// Names the C function of vantrelxml_c.h that a method of
    /// <see cref="VantrelXML"/> calls.
    /// </summary>
    [AttributeUsage(AttributeTargets.Method, AllowMultiple = false)]
    public sealed class CFunctionAttribute : Attribute
    {
        /// <summary>Marks a method as the binding of the C function <paramref name="name"/>.</summary>
        /// <param name="name">The C function's name, with its vx_ prefix.</param>
        public CFunctionAttribute(string name)
        {
            Name = name;
        }

        /// <summary>The C function's name, with its vx_ prefix.</summary>
        public string Name { get; private set; }
    }
}
